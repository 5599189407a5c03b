-- The markers' part of the global script: the close request at the recording's end checks the
-- live floor before the program ends, and ends the suite; a load says so.
check_floor_at_close()
system_voice.post_load = function()
  print("battle_markers: loaded")
end
