-- A big spell on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which places the grotto colossus two cells east of the
-- player once the floor is populated, as a boss (the placing option 1, as the boss floor places
-- its boss); the recording then lets the player stand while the colossus brings its catastrophe
-- down on the floor, until its close request.
local COLOSSUS = 396
local WEST = 6
local AS_BOSS = 1

arrange_first_floor("battle_catastrophe", {{COLOSSUS, 2, 0, WEST, AS_BOSS}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
