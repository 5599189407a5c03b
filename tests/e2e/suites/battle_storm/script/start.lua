-- A boss's spells on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon by its floor script, which places the grotto storm caller two cells south of
-- the player (the way she faces) once the floor is populated, as a boss (the placing option 1, as
-- the boss floor places its boss); the recording then lets the player stand while the caller
-- calls its lightning down on her and then its curse rain round her, until its close request.
local STORM_CALLER = 460
local NORTH = 0
local AS_BOSS = 1

arrange_first_floor("battle_storm", {{STORM_CALLER, 0, 2, NORTH, AS_BOSS}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
