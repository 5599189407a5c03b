-- A boss spell on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which places the grotto storm caller two cells south of the
-- player (the way she faces) once the floor is populated; the recording then lets the player
-- stand while the caller calls its lightning down on her, until its close request.
local STORM_CALLER = 460
local NORTH = 0

arrange_first_floor("battle_storm", {{STORM_CALLER, 0, 2, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
