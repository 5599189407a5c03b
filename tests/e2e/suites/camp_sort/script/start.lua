-- The sort row of the belongings in the camp over a page of the scene. The party carries its
-- herbs, an unidentified ring, a short sword worn by member 20 and a buckler worn by member 10,
-- the member the camp shows. The recording opens the belongings (Return on the first command),
-- chooses the sort row the cursor starts on (Return), closes the list and the camp (Escape
-- twice) and leaves the page (Return). The page after the visit reads the inventory's order
-- back: the shown member's equipment, the other member's, then the rest by item group with the
-- unidentified ring last.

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
  local before = order_of(HERB, RING, SWORD, BUCKLER)
  check("the belongings in the order they came", inventory_order() == before, inventory_order())
  check("the camp opens", _DAT_Camp(1))
  page(1, "The belongings are sorted.")
  local sorted = order_of(BUCKLER, SWORD, HERB, RING)
  check("the belongings in the standard order", inventory_order() == sorted, inventory_order())
  finish_checks()
end)
