-- The catastrophe's part of the global script: the close request at the recording's end checks
-- that the floor still runs and ends the suite.
check_floor_at_close()
