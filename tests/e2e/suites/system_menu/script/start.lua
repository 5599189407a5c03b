-- The system menu over a scene. The test's recording opens it with F6 at tick 60, presses Return
-- in it at tick 80 (its first entry opens the save menu over it), cancels the save menu with
-- Escape at tick 100 and the system menu with Escape at tick 120, then leaves the page with
-- Return at tick 150. While the menus are open the scene stands still and its keys go to the
-- menus: neither the first Return leaves the page nor an Escape hides the message window. At tick
-- 170 the menu opens again, Down moves to "ゲーム終了", Return at tick 240 asks the quit question
-- over the still scene (shot at tick 260) and N at tick 280 answers No: the game runs on, and
-- Escape at tick 300 closes the menu. At tick 400 the menu opens once more, Down moves to
-- "タイトルに戻る", Return at tick 470 chooses it and Y at tick 500 answers the question with Yes:
-- the scene starts again at its label "restart".

label "top" (function()
  _SetSystemFlag(2, true)
  _name("Guide")
  _text("The system menu opens over this page.")
  _page(1, 0, false)
  coroutine.yield()
  check("the page waits while the menu is open and is left by the Return after it", frame() >= 151, frame())
  _text("The title is one question away.")
  _page(2, 0, false)
  coroutine.yield()
  check("the return to the title leaves the scene on its second page", false, frame())
end)

label "restart" (function()
  check("the return to the title enters the label restart after the Yes", frame() >= 501, frame())
  finish_checks()
end)
