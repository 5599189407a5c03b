-- Copying and deleting a save in the load menu. The test's recording saves this page into slot 2
-- through the save menu (F6 at tick 60, "セーブ" with Return at tick 80, Down twice and Return at
-- tick 130, Return at tick 160 for the notice), then opens the load menu (F6 at tick 200, Down,
-- Return at tick 230). There it drags slot 2 with Ctrl held onto the empty slot 6 (ticks 265 to
-- 285), takes a screenshot at tick 300, moves the cursor to slot 6 (Right, Down), presses Delete
-- at tick 350 and answers Yes at tick 380, and takes a screenshot at tick 400. Then it drags slot 2
-- onto the bin (ticks 412 to 430), takes a screenshot of the question at tick 440, answers No at
-- tick 460 and leaves both menus with Escape at ticks 480 and 500. Return at tick 540 leaves the
-- page.

label "top" (function()
  _SetSystemFlag(0, true)
  _SetSystemFlag(1, true)
  _name("Guide")
  _save("top", "The copied page", false)
  page(1, "The page whose save is copied and deleted.")
  check("the page waits until the menus are closed", frame() >= 541, frame())
  finish_checks()
end)
