-- The party's actions on the sample dungeon's first floor: a fresh game with fixed run seeds and
-- Ayla with the cave rat companion registered but left at home enters the sample dungeon by its
-- floor script, which places a grotto guard south of the player (the way it faces) once the
-- floor is populated and logs where the player stands; the recording then plays the actions.
local GUARD, RAT = 281, 110
local NORTH = 0

arrange_first_floor_from_player("battle_actions", {{GUARD, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  BTL_AddValet(RAT)
  return "c", "grotto", "top"
end)
