-- The thing at hand on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon, whose first floor gets a buckler laid under the player. The recording opens
-- the camp with the menu key (Escape), goes to the command for what lies underfoot (Down),
-- opens it (Return), moves to its pick-up command (Up three times: from equip round to the close
-- marker, the swap, then the pick-up), picks the buckler up (Return) and closes the camp (Escape).

BUCKLER = 0x04000001

grotto_arranger = function(floor)
  if floor == 1001 then
    local x, z = BTL_GetPlayerX(), BTL_GetPlayerZ()
    print("camp items: buckler laid " .. tostring(_DAT_MakeItem(BUCKLER, 1, 0, 0x10) and _BTL_AddSelectItem(x, z)))
    DAT_UnselectItem()
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
