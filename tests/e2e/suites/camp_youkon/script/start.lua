-- The youkon menus in the barn, over two pages of the scene. The party's cave rat (110) holds
-- 20, 10 and 5 youkon in its slots and so does its elder (113), whose family shares the
-- distribution; the pool holds 990 of at most 999. In the first visit the recording
-- (tests/e2e/camp_youkon_test.cpp) releases the rat's youkon: the page then reads back the pool
-- (filled to its cap, not to 1025) and both companions' slots (all emptied). In the second it
-- distributes 10 youkon to the rat's first slot and 5 to its second, each point costing 2 money
-- (the sample's btConfig 181): the page reads back the pool, the money and both companions'
-- slots.

local RAT, ELDER = 110, 113
local SLOTS = {20, 10, 5}
local POOL, CAP = 990, 999
local MONEY, COST_PER_POINT = 500, 2
local BARN = 7

local function slots_of(valet)
  return _BTL_GetValetYoukon(valet, 1) .. " " .. _BTL_GetValetYoukon(valet, 2) .. " " ..
         _BTL_GetValetYoukon(valet, 3)
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  BTL_AddValet(ELDER)
  for slot, amount in ipairs(SLOTS) do
    BTL_SetValetYoukon(RAT, slot, amount)
    BTL_SetValetYoukon(ELDER, slot, amount)
  end
  DAT_SetSigned(4, POOL)
  DAT_SetSigned(3, MONEY)
  check("the rat's youkon is set", slots_of(RAT) == "20 10 5", slots_of(RAT))
  check("the barn opens", _DAT_Camp(BARN))
  page(1, "The barn.")
  check("the pool is filled to its cap", DAT_GetSigned(4) == CAP, DAT_GetSigned(4))
  check("the rat's slots are empty", slots_of(RAT) == "0 0 0", slots_of(RAT))
  check("the elder's slots are empty too", slots_of(ELDER) == "0 0 0", slots_of(ELDER))
  check("the barn opens again", _DAT_Camp(BARN))
  page(2, "The barn again.")
  check("the pool paid the 15 distributed once", DAT_GetSigned(4) == CAP - 15, DAT_GetSigned(4))
  check("the money paid 2 a point", DAT_GetSigned(3) == MONEY - 15 * COST_PER_POINT, DAT_GetSigned(3))
  check("the rat holds what was distributed", slots_of(RAT) == "10 5 0", slots_of(RAT))
  check("the elder shares it", slots_of(ELDER) == "10 5 0", slots_of(ELDER))
  finish_checks()
end)
