-- The storm caller's turns' part of the global script: the close request at the recording's end
-- checks the live floor before the program ends, and ends the suite.
check_floor_at_close()
