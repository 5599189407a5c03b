-- The town's facilities (suite camp_facilities): after each visit from the town's square the
-- suite reads back what the visit changed and the Result the town logs. The recording
-- (tests/e2e/camp_facilities_test.cpp) visits
-- 1. the refinery, which refines the sword two levels (the one step the money pays for);
-- 2. the storage, where the whole stack of herbs is entrusted (Return with the left Ctrl key
--    held) and one herb withdrawn again;
-- 3. the deliveries, all stored at once (the store-all row, the question's yes, the notice);
-- 4. the barn, whose youkon list shows the cave rat's panel.

local HERB, SWORD, SALVE = 0x02000001, 0x03000001, 0x02000007
-- The price of the two levels the money pays for (the sample's btConfig 11-13).
local MONEY, REFINE_PRICE = 20000, 17260

local function sword_level()
  local level
  each_slot_of(SWORD, function() level = DAT_GetSelectItemLevel() end)
  return level
end

-- What the suite's entry script gives the party to start with.
facilities_money = MONEY

follow_town_visits({
  {"town: visited 3 Result 1", function()
    check("the sword is two levels up", sword_level() == 2, sword_level())
    check("the refine took its price", DAT_GetSigned(3) == MONEY - REFINE_PRICE, DAT_GetSigned(3))
  end},
  {"town: visited 4 Result -1", function()
    check_lists("herbs entrusted and one withdrawn", slot_text(SWORD, 1, HERB, 1), slot_text(HERB, 2),
                slot_text(SALVE, 2, HERB, 1))
  end},
  {"town: visited 5 Result -1", function()
    check_lists("the deliveries stored", slot_text(SWORD, 1, HERB, 1), slot_text(HERB, 3, SALVE, 2), "")
  end},
  {"town: visited 7 Result -1", function()
    check("the barn spent nothing", DAT_GetSigned(3) == MONEY - REFINE_PRICE, DAT_GetSigned(3))
  end},
})
