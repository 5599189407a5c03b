-- A warp on the sample dungeon's first floor: a fresh game with fixed run seeds enters the sample
-- dungeon by its floor script, which lays a shift rune south of the player (the way it faces)
-- once the floor is populated and logs where the player stands; the recording then steps onto it.
local RUNE = 0x01000006
local NORTH = 0

arrange_first_floor_from_player("battle_warp", {{RUNE, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
