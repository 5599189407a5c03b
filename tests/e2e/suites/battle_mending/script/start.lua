-- A poisoning and a mending on the sample dungeon's first floor: a fresh game with fixed run seeds
-- and Ayla alone, a healing draught in the bag and on her first shortcut key, enters the sample
-- dungeon by its floor script, which places a grotto spitter south of her (the way she faces) once
-- the floor is populated; the recording then plays her turns until its close request.
local SPITTER = 380
local DRAUGHT = 0x0200000C
local NORTH = 0
local AYLA = 10

arrange_first_floor("battle_mending", {{SPITTER, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(AYLA)
  _BTL_SetActivePlayer(AYLA)
  print("battle_mending: item " .. DRAUGHT .. " given " .. tostring(give_item(DRAUGHT, 2)) .. " on key 1 " ..
        tostring(_BTL_SetShortcut(AYLA, 0, DRAUGHT, 0)))
  return "c", "grotto", "top"
end)
