-- Saving to a slot through the menus and loading it back. The test's recording opens the system
-- menu with F6 at tick 60 and chooses "セーブ" with Return at tick 80; in the save menu Down twice
-- and Return at tick 130 save to slot 2 (the third slot of the first page), and Return at tick
-- 160 dismisses the notice. Returns at ticks 200 and 240 leave the first two pages. At tick 280
-- F6 opens the system menu again, Down and Return choose "ロード"; in the load menu Down twice and
-- Return at tick 350 choose slot 2 and Y at tick 380 answers the question with Yes: the scene
-- starts again at its save point and shows the saved page.

label "top" (function()
  _SetSystemFlag(0, true)
  _SetSystemFlag(1, true)
  _name("Guide")
  _save("top", "The saved page", false)
  if frame() > 380 then
    check("the load brings the scene back to its save point after the Yes", true, frame())
    _text("The page the game was saved on.")
    _page(1, 0, false)
    check("the saved page shows again", frame() > 380, frame())
    finish_checks()
    return
  end
  page(1, "The page the game was saved on.")
  check("the saved page is left after the save", frame() >= 201, frame())
  page(2, "A page after the save.")
  page(3, "The page the load is chosen on.")
  check("the load leaves the scene's last page", false, frame())
end)
