-- The thing at hand on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon, whose first floor gets a buckler laid under the player. The recording opens
-- the camp with the menu key (Escape), goes to the command for what lies underfoot (Down),
-- opens it (Return), moves to its pick-up command (Up three times: from equip round to the close
-- marker, the swap, then the pick-up), picks the buckler up (Return) and closes the camp (Escape).
-- The party also carries a reading scroll (an appraisal item) and an unidentified ring: the scroll
-- is registered on the first shortcut key from the belongings, and chosen from the shortcut list
-- on the floor its appraisal picker identifies the ring.

BUCKLER = 0x04000001
SCROLL, RING = 0x02000003, 0x05000002

grotto_arranger = function(floor)
  if floor == 1001 then
    local x, z = BTL_GetPlayerX(), BTL_GetPlayerZ()
    print("camp items: buckler laid " .. tostring(_DAT_MakeItem(BUCKLER, 1, 0, 0x10) and _BTL_AddSelectItem(x, z)))
    DAT_UnselectItem()
  end
end

label "top" (function()
  fresh_seeded_game()
  -- The flags' bits 3-4: 1 unidentified, 2 identified.
  check("the reading scroll and the unidentified ring", _DAT_MakeItem(SCROLL, 1, 0, 0x10) and DAT_AddItem()
        and _DAT_MakeItem(RING, 1, 0, 0x08) and DAT_AddItem())
  return "c", "grotto", "top"
end)
