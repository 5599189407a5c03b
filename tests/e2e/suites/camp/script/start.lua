-- The camp over the running scene. `_DAT_Camp` opens the general camp over a page of the scene,
-- then each facility (kinds 2-7) over a page of its own. The scene's cancel label is set, so an
-- Escape reaching the scene would end the page's wait. In each period of 100 ticks the recording
-- takes a screenshot of the open camp at 60, presses Return at 70 (the first command: the shop
-- and the exchange open their goods, the refinery the inventory, the storage and the deliveries
-- their lists, the barn its build-up list) and Escape at 80 and 90 (the list closes, then the
-- camp; no key reaches the scene), then
-- Return at 100 and 120 (completing the page's text where the camp held the scene, and leaving
-- the page). In the general camp Down and Return choose the disabled next-member command instead:
-- its refusal notice is shown, and Return closes the notice alone.
-- Scripts see a key one frame after its tick.

local PERIOD = 100

-- What each kind leaves in "Result" after a visit that bought, sold and refined nothing: the
-- general camp its exit code (0 when closed), the shop and the exchange 0, the refinery 0, the
-- others nothing (the value set before the visit stays).
local UNTOUCHED = 77
local RESULT_AFTER = {[1] = 0, [2] = 0, [3] = 0, [4] = UNTOUCHED, [5] = UNTOUCHED, [6] = 0, [7] = UNTOUCHED}

-- Opens the facility over a page and waits until the page is left.
local function visit(number, kind, goods)
  local member = DAT_GetSigned(0)
  SetVar("Result", UNTOUCHED)
  check("facility " .. kind .. " opens", _DAT_Camp(kind, goods))
  check("no second camp while facility " .. kind .. " runs", _DAT_Camp(1) == false)
  page(number, "Visiting facility " .. kind .. ".")
  local period_start = (number - 1) * PERIOD
  check("the camp's keys did not reach the scene after facility " .. kind,
        frame() >= period_start + 101 and not _IsCancelInput(), frame())
  check("the active member stays after facility " .. kind, DAT_GetSigned(0) == member, DAT_GetSigned(0))
  check("facility " .. kind .. " reports its visit in Result", GetVar("Result") == RESULT_AFTER[kind],
        GetVar("Result"))
end

-- The money (variable 3) and the youkon pool (variable 4) the panels show; the money changes
-- before the delivery's visit, whose panel shows the new amount. The party is member 10 alone,
-- whom the status panel shows (and the next-member command stays disabled).
local MONEY, POOL, MONEY_LATER = 1250, 40, 980

label "top" (function()
  _SetCancelLabel("top")
  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  DAT_SetSigned(3, MONEY)
  DAT_SetSigned(4, POOL)
  check("no camp without a kind", _DAT_Camp() == false)
  check("no camp of an unknown kind", _DAT_Camp(9, {3, "x", 5}) == false)
  visit(1, 1)
  visit(2, 2, {1, "x", 2})
  visit(3, 3)
  visit(4, 4)
  check("no visit changed the money", DAT_GetSigned(3) == MONEY, DAT_GetSigned(3))
  DAT_SetSigned(3, MONEY_LATER)
  visit(5, 5)
  visit(6, 6, 1)
  visit(7, 7)
  finish_checks()
end)
