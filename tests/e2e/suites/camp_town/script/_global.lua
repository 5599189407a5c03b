-- The camp in the sample's town, reached from the title through the prologue's hill road (the
-- suite has no entry script of its own). The new game's party also gets money, a short sword and
-- the moss crawler (120) at level 3, and its cave rat (110) youriki enough for rank 1. After each
-- visit the suite reads back what the visit changed, and the town's end ends the suite. The
-- recording's keys are in tests/e2e/camp_town_test.cpp.

local HERB, SWORD = 0x02000001, 0x03000001
local RAT, CRAWLER = 110, 120
-- The money pays for one level of the crawler's build-up and a herb.
local HERB_PRICE = 20
local MONEY = level_price(4) + HERB_PRICE + 70

local sample_party = enter_sample_party
function enter_sample_party()
  sample_party()
  DAT_SetSigned(3, MONEY)
  give_item(SWORD, 2)
  BTL_SetValetYouriki(RAT, 12)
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

follow_town_visits({
  {"town: visited 1 Result 0", function()
    check("the camp put the sword on member 10", wearer_of(SWORD) == 10, wearer_of(SWORD))
    check("the camp spent no money", DAT_GetSigned(3) == MONEY, DAT_GetSigned(3))
  end},
  {"town: visited 7 Result -1", function()
    check("the cave rat's youriki rank rose to 1", BTL_GetValetYourikiRank(RAT) == 1, BTL_GetValetYourikiRank(RAT))
    check("the moss crawler reached level 4", BTL_GetValetLevel(CRAWLER) == 4, BTL_GetValetLevel(CRAWLER))
    check("the level was paid for", DAT_GetSigned(3) == MONEY - level_price(4), DAT_GetSigned(3))
  end},
  {"town: visited 2 Result 2", function()
    check("the shop took the herb's price", DAT_GetSigned(3) == MONEY - level_price(4) - HERB_PRICE,
          DAT_GetSigned(3))
    check("the bought herb joined the party's three", held(HERB) == 4, held(HERB))
  end},
  -- The settings and the key configuration, which the test reads from the settings store and
  -- the key file.
  {"town: visited 1 Result 0", function()
    check("the settings spent no money", DAT_GetSigned(3) == MONEY - level_price(4) - HERB_PRICE, DAT_GetSigned(3))
  end},
})
