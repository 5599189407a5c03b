-- A thrown frying pan on the sample dungeon's first floor: a fresh game with fixed run seeds and
-- Ayla alone, two frying pans in the bag and on her first shortcut key, enters the sample dungeon
-- by its floor script, which places a cave rat south of her (the way she faces) once the floor is
-- populated; the recording then plays her turns until its close request.
local RAT = 110
local PAN = 0x02000068
local NORTH = 0
local AYLA = 10

arrange_first_floor("battle_pan", {{RAT, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(AYLA)
  _BTL_SetActivePlayer(AYLA)
  print("battle_pan: item " .. PAN .. " given " .. tostring(give_item(PAN, 2)) .. " on key 1 " ..
        tostring(_BTL_SetShortcut(AYLA, 0, PAN, 0)))
  return "c", "grotto", "top"
end)
