-- The key configuration in the camp over a page of the scene. The recording opens the settings
-- menu (the third command), the key configuration (its first row) and the keyboard's command
-- list; on the first run it clears the first key of the second command (turning in place) and
-- on the run after a restart takes a screenshot of the list; then it closes the menus and the
-- camp, and Return leaves the page.

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  check("the camp opens", _DAT_Camp(1))
  page(1, "The key configuration.")
  finish_checks()
end)
