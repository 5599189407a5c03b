-- The storage and the deliveries in the camp over a page of the scene. The party carries three
-- herbs and a short sword; the storage (three slots) keeps a buckler; four healing salves and two
-- herbs wait as deliveries. Each visit opens the storage (facility 4) or the deliveries
-- (facility 5) over a page, the recording does one thing there and closes the camp, and the page
-- after it reads the bag, the storage and the deliveries back:
-- 1. one herb is entrusted (Return on Entrust, Down past the sort row, Return);
-- 2. the other two follow at once, Return with the left Ctrl key held;
-- 3. the buckler is withdrawn (Down to Withdraw, Return, Down past the sort row, Return);
-- 4. one salve is taken into the bag (Return on Deliveries, Down twice past the sort row and the
--    store-all row, Return), then every other delivery is stored (Up to the store-all row,
--    Return, Return on the question's yes, Return on the notice).

local HERB, SWORD, BUCKLER, SALVE = 0x02000001, 0x03000001, 0x04000001, 0x02000007

-- Makes an identified item (the flags' bits 3-4: 2) and adds it with `add`.
local function make(id, count, add)
  local added = _DAT_MakeItem(id, count, 0, bit32.lshift(2, 3)) and add()
  DAT_UnselectItem()
  return added
end

-- A list's slots as "id xcount ...", read through its select function.
local function slots_of(select)
  local slots = {}
  local slot = 1
  while select(slot) do
    slots[#slots + 1] = string.format("0x%08X x%d", DAT_GetSelectItemID(), DAT_GetSelectItemStack())
    DAT_UnselectItem()
    slot = slot + 1
  end
  return table.concat(slots, " ")
end

local function slot_text(...)
  local slots = {}
  local entries = {...}
  for i = 1, #entries, 2 do
    slots[#slots + 1] = string.format("0x%08X x%d", entries[i], entries[i + 1])
  end
  return table.concat(slots, " ")
end

local function check_lists(step, bag, storage, deliveries)
  check(step .. ": the bag", slots_of(DAT_SelectItem) == bag, slots_of(DAT_SelectItem))
  check(step .. ": the storage", slots_of(DAT_SelectStorage) == storage, slots_of(DAT_SelectStorage))
  check(step .. ": the deliveries", slots_of(DAT_SelectDelivery) == deliveries, slots_of(DAT_SelectDelivery))
end

local function visit(facility, number, text)
  check("the camp opens for visit " .. number, _DAT_Camp(facility))
  page(number, text)
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  DAT_SetStorageLimit(3)
  check("the sword, the buckler and the deliveries", make(SWORD, 1, DAT_AddItem) and make(BUCKLER, 1, DAT_AddStorage)
        and make(SALVE, 4, DAT_AddDelivery) and make(HERB, 2, DAT_AddDelivery))
  check_lists("at first", slot_text(HERB, 3, SWORD, 1), slot_text(BUCKLER, 1), slot_text(SALVE, 4, HERB, 2))

  visit(4, 1, "One herb is entrusted.")
  check_lists("one herb entrusted", slot_text(HERB, 2, SWORD, 1), slot_text(BUCKLER, 1, HERB, 1),
              slot_text(SALVE, 4, HERB, 2))
  visit(4, 2, "The other herbs follow.")
  check_lists("the herbs entrusted", slot_text(SWORD, 1), slot_text(BUCKLER, 1, HERB, 3), slot_text(SALVE, 4, HERB, 2))
  visit(4, 3, "The buckler is withdrawn.")
  check_lists("the buckler withdrawn", slot_text(SWORD, 1, BUCKLER, 1), slot_text(HERB, 3),
              slot_text(SALVE, 4, HERB, 2))
  visit(5, 4, "A salve is taken and the rest stored.")
  check_lists("the deliveries taken and stored", slot_text(SWORD, 1, BUCKLER, 1, SALVE, 1),
              slot_text(HERB, 5, SALVE, 3), "")
  finish_checks()
end)
