-- The record menu in the barn, run twice on one installation.
--
-- The first run starts with nothing in the save slot: the party is member 10 alone with an
-- empty bag. The general camp opens over a page; the recording opens the belongings (Return on
-- the first command), whose list holds only its empty row, chooses that row (Return), which
-- closes the list, closes the camp (Escape) and leaves the page (Return twice). Then the cave
-- rat (110) and the moss crawler (120) join with levels, youriki and youkon of their own, and
-- the game is saved in slot 5 from a save point (the recording dismisses the notice saying so);
-- the test then writes race records into that save (races 3 and 4).
--
-- The second run loads slot 5, which starts this label again with "records_ready" set: the barn
-- opens over a page; the recording goes down to the record command (Down three times) and opens
-- the record menu (Return), its companion list (Return, a screenshot), closes it (Escape), opens
-- the race list (Down, Return, a screenshot a second later) and closes the list, the record
-- menu and the barn (Escape three times), then leaves the page (Return twice).

local SLOT = 5

label "top" (function()
  if GetVar("records_ready") == 1 then
    check("the barn opens", _DAT_Camp(7))
    page(2, "The records.")
    check("the companions are as saved", BTL_GetValetLevel(110) == 4 and BTL_GetValetLevel(120) == 2,
          BTL_GetValetLevel(110))
    finish_checks()
  end
  _LoadGameData(SLOT, false)
  coroutine.yield()
  coroutine.yield()

  BTL_ResetGameData()
  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  check("the bag is empty", _DAT_GetItemCount(0) == 0, _DAT_GetItemCount(0))
  check("the camp opens", _DAT_Camp(1))
  page(1, "An empty bag.")

  BTL_AddValet(110)
  BTL_SetValetActive(110, true)
  BTL_SetValetLevel(110, 4)
  BTL_SetValetYouriki(110, 12)
  BTL_SetValetYoukon(110, 1, 2)
  BTL_SetValetYoukon(110, 2, 1)
  BTL_AddValet(120)
  BTL_SetValetLevel(120, 2)
  BTL_SetValetYoukon(120, 3, 3)
  check("the companions join", BTL_GetValetLevel(110) == 4 and BTL_GetValetLevel(120) == 2, BTL_GetValetLevel(110))
  SetVar("records_ready", 1)
  _save("top", "The records", false)
  _SaveGameFile(SLOT, -1)
  coroutine.yield()
  coroutine.yield()
  finish_checks()
end)
