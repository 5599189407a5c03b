-- A floor exit on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which lays a warp stone south of the player (the way it
-- faces) once the floor is populated and logs where the player stands; the recording then steps
-- onto it and answers its question.
local WARP_STONE = 0x01000002
local NORTH = 0

arrange_first_floor_from_player("battle_exit", {{WARP_STONE, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
