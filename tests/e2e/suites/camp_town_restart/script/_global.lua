-- Put over the suite camp_town for its second run on the same settings store and write folder
-- (tests/e2e/camp_town_test.cpp): one camp visit only looks at the battle options and the key
-- configuration the first run changed, so it takes the place of the first run's visits. The
-- party starts as the first run's was when it looked at them: member 10 wears the sword, and the
-- money and the youkon pool hold what the barn and the shop left.

local party = enter_sample_party
function enter_sample_party()
  party()
  each_slot_of(SWORD, function() DAT_Equip(10) end)
  DAT_SetSigned(3, MONEY - SPENT_IN_THE_BARN - HERB_PRICE)
  DAT_SetSigned(4, POOL)
end

for visit = #camp_town_visits, 1, -1 do
  camp_town_visits[visit] = nil
end
camp_town_visits[1] = {"town: visited 1 Result 0", function()
  local wearer
  each_slot_of(SWORD, function() wearer = DAT_GetSelectItemOwner() end)
  check("member 10 still wears the sword", wearer == 10, wearer)
end}
