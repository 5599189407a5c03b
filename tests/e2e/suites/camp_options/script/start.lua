-- The camp's battle options over two pages of the scene. The party carries its herbs, an
-- unidentified ring, a short sword worn by member 20 and a buckler worn by member 10, the member
-- the camp shows. In the first visit the recording opens the settings menu (the third command),
-- the battle options (its second row), and on the first run chooses the automatic sorting (the
-- last sorting row), or on the run after a restart takes a screenshot of the options; then it
-- closes the options and ends the camp from the settings menu's end row, which tells the
-- scenario 3. In the second visit it opens the belongings, which sort themselves on opening now
-- that the sorting is automatic, and closes them and the camp. Each page is left with Return.

local HERB, SWORD, BUCKLER, RING = 0x02000001, 0x03000001, 0x04000001, 0x05000002

-- The flags' bits 3-4: 1 unidentified, 2 identified.
local function add_item(id, identification, wearer)
  local added = _DAT_MakeItem(id, 1, 0, bit32.lshift(identification, 3)) and DAT_AddItem()
  added = added and (wearer == nil or DAT_Equip(wearer))
  DAT_UnselectItem()
  return added
end

-- The ids of the inventory's slots, in order, as "id id ...".
local function inventory_order()
  local ids = {}
  local slot = 1
  while DAT_SelectItem(slot) do
    ids[#ids + 1] = string.format("0x%08X", DAT_GetSelectItemID())
    DAT_UnselectItem()
    slot = slot + 1
  end
  return table.concat(ids, " ")
end

local function order_of(...)
  local ids = {}
  for _, id in ipairs({...}) do
    ids[#ids + 1] = string.format("0x%08X", id)
  end
  return table.concat(ids, " ")
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  check("the party's belongings", add_item(RING, 1) and add_item(SWORD, 2, 20) and add_item(BUCKLER, 2, 10))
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
