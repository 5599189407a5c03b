-- Quick save and quick load through the window's menu bar (Alt+F10; the test answers the menus
-- with "クイックセーブ" and then "クイックロード"). The recording takes a screenshot of the first
-- page at tick 90 and quick-saves at tick 100; Returns at ticks 130 and 170 leave the first two
-- pages; on the third page, with another speaker and a second picture, a screenshot at tick 200,
-- the quick load at tick 220 and Y at tick 250 for its question: the scene starts again at its
-- save point with the first page's speaker and pictures (a screenshot at tick 350), and Return at
-- tick 380 leaves that page.

label "top" (function()
  _SetSystemFlag(0, true)
  _SetSystemFlag(1, true)
  _layer("bg_dawn", "", 0, 0, 0, 0, -1, -1, -1)
  _stand("s_aoi", 4, 0.5, 0)
  _name("Guide")
  _save("top", "The quick-saved page", false)
  if frame() > 250 then
    check("the quick load brings the scene back to its save point after the Yes", true, frame())
    page(1, "The page the game was quick-saved on.")
    check("the page shows again until the Return after the load", frame() >= 381, frame())
    finish_checks()
    return
  end
  page(1, "The page the game was quick-saved on.")
  check("the first page is left after the quick save", frame() >= 131, frame())
  _stand("s_ren", 5, 0.5, 0)
  page(2, "A page after the quick save.")
  _name("Other")
  page(3, "The page the quick load is chosen on.")
  check("the quick load leaves the third page", false, frame())
end)
