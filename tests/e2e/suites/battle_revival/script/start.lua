-- A cure and a revival on the sample dungeon's first floor: a fresh game with fixed run seeds and
-- Ayla alone, the cave rat companion registered but left at home, an antidote and a bell that calls
-- an away companion back in the bag and on her first two shortcut keys, enters the sample dungeon
-- by its floor script, which places a grotto spitter south of her (the way she faces) once the
-- floor is populated; the recording then plays her turns until its close request.
local SPITTER, RAT = 380, 110
local ANTIDOTE, BELL = 0x0200000A, 0x0200000B
local NORTH = 0
local AYLA = 10

arrange_first_floor("battle_revival", {{SPITTER, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(AYLA)
  _BTL_SetActivePlayer(AYLA)
  BTL_AddValet(RAT)
  for slot, item in ipairs({ANTIDOTE, BELL}) do
    print("battle_revival: item " .. item .. " given " .. tostring(give_item(item, 2)) .. " on key " .. slot .. " " ..
          tostring(_BTL_SetShortcut(AYLA, slot - 1, item, 0)))
  end
  return "c", "grotto", "top"
end)
