-- The sort row of the belongings in the camp over a page of the scene. The party carries its
-- herbs, an unidentified ring, a short sword worn by member 20 and a buckler worn by member 10,
-- the member the camp shows. The recording opens the belongings (Return on the first command),
-- chooses the sort row the cursor starts on (Return), closes the list and the camp (Escape
-- twice) and leaves the page (Return). The page after the visit reads the inventory's order
-- back: the shown member's equipment, the other member's, then the rest by item group with the
-- unidentified ring last.

local HERB, SWORD, BUCKLER, RING = 0x02000001, 0x03000001, 0x04000001, 0x05000002

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  check("the party's belongings", give_item(RING, 1) and give_item(SWORD, 2, 20) and give_item(BUCKLER, 2, 10))
  local before = order_of(HERB, RING, SWORD, BUCKLER)
  check("the belongings in the order they came", inventory_order() == before, inventory_order())
  check("the camp opens", _DAT_Camp(1))
  page(1, "The belongings are sorted.")
  local sorted = order_of(BUCKLER, SWORD, HERB, RING)
  check("the belongings in the standard order", inventory_order() == sorted, inventory_order())
  finish_checks()
end)
