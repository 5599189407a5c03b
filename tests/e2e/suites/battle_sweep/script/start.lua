-- A sweep on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which lays a hidden snare south of the player (the way it
-- faces) once the floor is populated; the recording then strikes at it.
local SNARE = 0x01000008
local NORTH = 0

arrange_first_floor("battle_sweep", {{SNARE, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
