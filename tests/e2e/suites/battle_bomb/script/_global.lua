-- The fire bomb's part of the global script: the close request at the recording's end ends the
-- suite once the live floor is asked for the party's companions.
check_floor_at_close(function()
  print("battle_bomb: valets " .. BTL_GetValetCount())
end)
