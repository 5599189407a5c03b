-- The shop in the camp over a page of the scene, offering goods 4 to 6 of the sample's shop:
-- trail rations (30 money each), the town map (an unlock) and the storage key (a storage
-- expansion, 800 money for the first). The first visit buys two rations, the second the storage
-- key, the third sells one ration back (at half its price); after each visit the page reads
-- back the money, the rations held, variable 17, the storage's capacity and what the shop told
-- the scene in "Result" (2 after buying, 1 after selling). The recording's keys are in
-- tests/e2e/script_suite_test.cpp.

local RATION = 0x02000008
local MONEY = 1000
local RATION_PRICE, RATION_SALE, KEY_PRICE = 30, 15, 800
-- The sample's storage settings (its global script).
local STORAGE_BASE, STORAGE_STEP = 20, 10

local function rations_held()
  local held, slot = 0, 1
  while DAT_SelectItem(slot) do
    if DAT_GetSelectItemID() == RATION then
      held = held + DAT_GetSelectItemStack()
    end
    slot = slot + 1
  end
  DAT_UnselectItem()
  return held
end

local function visit(number, text, money, rations, unlocks, storage, result)
  SetVar("Result", 0)
  check("the shop opens for visit " .. number, _DAT_Camp(2, {4, 5, 6}))
  page(number, text)
  check("the money after visit " .. number, DAT_GetSigned(3) == money, DAT_GetSigned(3))
  check("the rations after visit " .. number, rations_held() == rations, rations_held())
  check("variable 17 after visit " .. number, DAT_GetSigned(17) == unlocks, DAT_GetSigned(17))
  check("the storage's capacity after visit " .. number, DAT_GetStorageLimit() == storage, DAT_GetStorageLimit())
  check("the shop's Result after visit " .. number, GetVar("Result") == result, GetVar("Result"))
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  DAT_SetSigned(3, MONEY)
  check("the storage starts at its base", DAT_GetStorageLimit() == STORAGE_BASE, DAT_GetStorageLimit())
  visit(1, "Two trail rations are bought.", MONEY - 2 * RATION_PRICE, 2, 0, STORAGE_BASE, 2)
  visit(2, "The storage key is bought.", MONEY - 2 * RATION_PRICE - KEY_PRICE, 2, 0x1000,
        STORAGE_BASE + STORAGE_STEP, 2)
  visit(3, "One ration is sold.", MONEY - 2 * RATION_PRICE - KEY_PRICE + RATION_SALE, 1, 0x1000,
        STORAGE_BASE + STORAGE_STEP, 1)
  finish_checks()
end)
