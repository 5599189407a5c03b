-- The floor exit's part of the global script: the close request at the recording's end asks the
-- live floor where the player stands before the program ends, and ends the suite.
check_floor_at_close(function()
  print("battle_exit: player at " .. BTL_GetPlayerX() .. "," .. BTL_GetPlayerZ())
end)
