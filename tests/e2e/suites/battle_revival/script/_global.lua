-- The revival's part of the global script: the close request at the recording's end asks the
-- live floor for the party's companions before the program ends, and ends the suite.
check_floor_at_close(function()
  print("battle_revival: valets " .. BTL_GetValetCount())
end)
