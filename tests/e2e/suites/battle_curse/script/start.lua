-- A curse on the sample dungeon's first floor: a fresh game with fixed run seeds and the sample
-- party, Ayla wearing armour, enters the sample dungeon by its floor script, which places a hex
-- wisp south of the player (the way it faces) once the floor is populated; the recording then
-- lets the turns pass.
local WISP, ARMOUR, AYLA = 170, 0x04000001, 10
local NORTH = 0

arrange_first_floor("battle_curse", {{WISP, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  enter_sample_party()
  local made = _DAT_MakeItem(ARMOUR, 1, 0, 0) and DAT_AddItem()
  print("battle_curse: armour worn " .. tostring(made and DAT_Equip(AYLA)))
  DAT_UnselectItem()
  return "c", "grotto", "top"
end)
