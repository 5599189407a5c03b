-- A blinding and a weakening on the sample dungeon's first floor: a fresh game with fixed run
-- seeds and Ayla alone enters the sample dungeon by its floor script, which places a grotto glarer
-- south of her (the way she faces) and a grotto sapper east of her once the floor is populated;
-- the recording then plays her turns until its close request.
local GLARER, SAPPER = 400, 410
local NORTH, WEST = 0, 6
local AYLA = 10

arrange_first_floor("battle_ailments", {{GLARER, 0, 1, NORTH}, {SAPPER, 1, 0, WEST}})

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(AYLA)
  _BTL_SetActivePlayer(AYLA)
  return "c", "grotto", "top"
end)
