-- The camp's battle options over two pages of the scene. The party carries its herbs, an
-- unidentified ring, a short sword worn by member 20 and a buckler worn by member 10, the member
-- the camp shows. In the first visit the recording opens the settings menu (the third command),
-- the battle options (its second row), and on the first run chooses the automatic sorting (the
-- last sorting row), or on the run after a restart takes a screenshot of the options; then it
-- closes the options and ends the camp from the settings menu's end row, which tells the
-- scenario 3. In the second visit it opens the belongings, which sort themselves on opening now
-- that the sorting is automatic, and closes them and the camp. Each page is left with Return.

local HERB, SWORD, BUCKLER, RING = 0x02000001, 0x03000001, 0x04000001, 0x05000002

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  check("the party's belongings", give_item(RING, 1) and give_item(SWORD, 2, 20) and give_item(BUCKLER, 2, 10))
  SetVar("Result", 77)
  check("the camp opens", _DAT_Camp(1))
  page(1, "The camp's settings.")
  check("the camp ended from its settings menu tells 3", GetVar("Result") == 3, GetVar("Result"))
  local before = order_of(HERB, RING, SWORD, BUCKLER)
  check("the belongings still in the order they came", inventory_order() == before, inventory_order())
  check("the camp opens again", _DAT_Camp(1))
  page(2, "The belongings sort themselves.")
  local sorted = order_of(BUCKLER, SWORD, HERB, RING)
  check("the belongings in the standard order", inventory_order() == sorted, inventory_order())
  finish_checks()
end)
