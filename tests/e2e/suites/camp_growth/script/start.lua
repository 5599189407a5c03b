-- Companions' growth in the barn, two visits over a page each. The cave rat (110) has youriki
-- 12, enough for rank 1 (btConfig 191: 10) but not rank 2 (25); the moss crawler (120) is at
-- level 3, and the money pays for two levels and a little more. In the first visit the
-- recording opens the youriki list (Down twice, Return), the cave rat's rank menu (Return; a
-- screenshot), raises rank 1 (Return), dismisses the growth report (Return), closes the list and
-- the barn (Escape twice) and leaves the page (Return twice). In the second it opens the
-- build-up list (Return), goes to the moss crawler (Down) and opens its choice menu (Return; a
-- screenshot), buys one level (Return), dismisses the report (Return), closes the list and the
-- barn (Escape twice) and leaves the page (Return twice). After each visit the page reads the
-- companions and the money back.

label "top" (function()
  BTL_ResetGameData()
  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  BTL_AddValet(110)
  BTL_SetValetYouriki(110, 12)
  BTL_AddValet(120)
  BTL_SetValetLevel(120, 3)
  local money = level_price(4) + level_price(5) + 5
  DAT_SetSigned(3, money)
  check("the cave rat starts at rank 0", BTL_GetValetYourikiRank(110) == 0, BTL_GetValetYourikiRank(110))
  check("the barn opens for the youriki", _DAT_Camp(7))
  page(1, "The cave rat grows.")
  check("the cave rat's youriki rank rose to 1", BTL_GetValetYourikiRank(110) == 1, BTL_GetValetYourikiRank(110))
  check("the cave rat keeps its youriki", BTL_GetValetYouriki(110) == 12, BTL_GetValetYouriki(110))
  check("the rank cost nothing (the sample prices none)", DAT_GetSigned(3) == money, DAT_GetSigned(3))
  check("the moss crawler is as it was", BTL_GetValetLevel(120) == 3, BTL_GetValetLevel(120))
  check("the barn opens for the build-up", _DAT_Camp(7))
  page(2, "The moss crawler grows.")
  check("the moss crawler reached level 4", BTL_GetValetLevel(120) == 4, BTL_GetValetLevel(120))
  check("the level was paid for", DAT_GetSigned(3) == money - level_price(4), DAT_GetSigned(3))
  check("the cave rat is as it was", BTL_GetValetYourikiRank(110) == 1 and BTL_GetValetLevel(110) == 1,
        BTL_GetValetLevel(110))
  finish_checks()
end)
