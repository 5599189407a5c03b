-- The camp in the sample's town, reached from the title through the prologue's hill road (the
-- suite has no entry script of its own). The new game's party also gets money, a short sword, the
-- ember edge (whose bonus the status panel previews) and the moss crawler (120) at level 3, and its cave rat (110) youriki enough for rank 1 and youkon
-- in its slots. After each visit the suite reads back what the visit changed, and the town's end
-- ends the suite. The recording's keys are in tests/e2e/camp_town_test.cpp; a second run on the
-- same write folder puts the suite camp_town_restart over this one.

local HERB, SWORD, EDGE = 0x02000001, 0x03000001, 0x03000002
local RAT, CRAWLER = 110, 120
-- The money pays for one level of the crawler's build-up, fifteen youkon at 2 a point (the
-- sample's btConfig 181) and a herb.
local HERB_PRICE, YOUKON_PRICE = 20, 30
local MONEY = level_price(4) + YOUKON_PRICE + HERB_PRICE + 40
-- The rat's youkon slots before the release, and the pool after it and the distribution.
local RAT_YOUKON = {20, 10, 5}
local POOL = 35 - 15

local sample_party = enter_sample_party
function enter_sample_party()
  sample_party()
  DAT_SetSigned(3, MONEY)
  give_item(SWORD, 2)
  give_item(EDGE, 2)
  BTL_SetValetYouriki(RAT, 12)
  for slot, amount in ipairs(RAT_YOUKON) do
    BTL_SetValetYoukon(RAT, slot, amount)
  end
  BTL_AddValet(CRAWLER)
  BTL_SetValetLevel(CRAWLER, 3)
end

local function wearer_of(id)
  local wearer
  each_slot_of(id, function() wearer = wearer or DAT_GetSelectItemOwner() end)
  return wearer
end

local function held(id)
  local count = 0
  each_slot_of(id, function() count = count + DAT_GetSelectItemStack() end)
  return count
end

local function youkon_of(valet)
  return _BTL_GetValetYoukon(valet, 1) .. " " .. _BTL_GetValetYoukon(valet, 2) .. " " .. _BTL_GetValetYoukon(valet, 3)
end

local SPENT_IN_THE_BARN = level_price(4) + YOUKON_PRICE

-- What each visit left; camp_town_restart puts its own visit in their place.
camp_town_visits = {
  {"town: visited 1 Result 0", function()
    check("the camp put the sword on member 10", wearer_of(SWORD) == 10, wearer_of(SWORD))
    check("the camp spent no money", DAT_GetSigned(3) == MONEY, DAT_GetSigned(3))
  end},
  {"town: visited 7 Result -1", function()
    check("the cave rat's youriki rank rose to 1", BTL_GetValetYourikiRank(RAT) == 1, BTL_GetValetYourikiRank(RAT))
    check("the moss crawler reached level 4", BTL_GetValetLevel(CRAWLER) == 4, BTL_GetValetLevel(CRAWLER))
    check("the rat's youkon was released and ten and five distributed", youkon_of(RAT) == "10 5 0", youkon_of(RAT))
    check("the pool holds what was released less what was distributed", DAT_GetSigned(4) == POOL, DAT_GetSigned(4))
    check("the level and the youkon were paid for", DAT_GetSigned(3) == MONEY - SPENT_IN_THE_BARN, DAT_GetSigned(3))
  end},
  {"town: visited 2 Result 2", function()
    check("the shop took the herb's price", DAT_GetSigned(3) == MONEY - SPENT_IN_THE_BARN - HERB_PRICE,
          DAT_GetSigned(3))
    check("the bought herb joined the party's three", held(HERB) == 4, held(HERB))
  end},
  -- The settings and the key configuration, which the test reads from the settings store and
  -- the key file.
  {"town: visited 1 Result 0", function()
    check("the settings spent no money", DAT_GetSigned(3) == MONEY - SPENT_IN_THE_BARN - HERB_PRICE, DAT_GetSigned(3))
  end},
  -- The sort row (Shift held) and the sword taken off: the list is built again after the
  -- sword's menu closes, and the automatic sorting puts it back among the weapons.
  {"town: visited 1 Result 0", function()
    check("the sword was taken off", wearer_of(SWORD) == 0, wearer_of(SWORD))
    check("the list sorted again once the sword was off", inventory_order() == order_of(HERB, SWORD, EDGE),
          inventory_order())
    check("the ember edge was only looked at", wearer_of(EDGE) == 0, wearer_of(EDGE))
  end},
}
follow_town_visits(camp_town_visits)
