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

local function visit(facility, number, text)
  check("the camp opens for visit " .. number, _DAT_Camp(facility))
  page(number, text)
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  DAT_SetStorageLimit(3)
  check("the sword, the buckler and the deliveries",
        add_identified(SWORD, 1, DAT_AddItem) and add_identified(BUCKLER, 1, DAT_AddStorage)
        and add_identified(SALVE, 4, DAT_AddDelivery) and add_identified(HERB, 2, DAT_AddDelivery))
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
