-- A short scene of pages over pictures. The test's recording presses Return at ticks 90 and 150
-- (each page is fully shown by then); the scripts see a key one frame after its tick. The first
-- two pages wait for those presses; then auto mode leaves the last two pages by itself.
-- Pictures: a dawn background with two characters fading in at positions 4 and 5 (page 1), the
-- second one moved to position 2 (page 2), then a dusk background wiped in by the rule "wipe"
-- over one second (page 3). The recording takes screenshots at ticks 80, 140 and 181, and of
-- the backlog at 460. The first page's line has a voice; Shift+Print Screen at tick 85 writes the
-- scenario's state, with the backlog's record of that page, into the log.

label "top" (function()
  _layer("bg_dawn", "", 0, 0, 0, 0, -1, -1, -1)
  _stand("s_aoi", 4, 0.5, 0)
  _stand("s_ren", 5, 0.5, 0)
  check("both characters stand", _is_exist("s_aoi", 3) and _is_exist("s_ren", 3))
  _name("Guide")
  _playvoice("La0001", false)
  page(1, "The first page waits for the player.")
  check("the first page is left by the first Return", frame() >= 91, frame())
  check("auto mode is off", not _GetSystemFlag(3))
  _stand("s_ren", 2, 0.5, 0)
  check("the moved character slides", _wait("s_ren", 0, false) == 2)
  page(2, "So does the second one.")
  check("the second page is left by the second Return", frame() >= 151, frame())
  -- The dusk picture shows where the rule reaches its alpha, which falls from 255 to 0.
  _layer("bg_dusk", "Dusk", 0, 0, 0, 0, -1, -1, -1)
  _trans("Dusk", "wipe", 1.0)
  _effect(4, 0, 0, 0, 0, 0, 0, "", 1.0, 1000)
  _effect(0, 0, 0, 0, 0, 0, 0, "Dusk", 1000, 1000)
  _SetSystemFlag(3, true)
  check("auto mode is on", _GetSystemFlag(3))
  local before = frame()
  page(3, "Auto mode turns the wait into a timed one.")
  check("an auto page waits at least the auto interval", frame() - before >= 60, frame() - before)
  page(4, "And leaves the last page too.")
  print("flags: auto=" .. tostring(_GetSystemFlag(3)) .. " skip=" .. tostring(_GetSystemFlag(14)) ..
        " locked=" .. tostring(_GetSystemFlag(8)))
  -- The backlog over the last page: a wheel notch away from the player at tick 440 opens it at
  -- the newest records (a screenshot at 460), Escape at 470 closes it, Return at 500 leaves.
  _SetSystemFlag(3, false)
  local shown = frame()
  _name("Guide")
  page(5, "The backlog lists every page.")
  check("the last page was shown before the wheel", shown < 440, shown)
  check("the backlog holds the page until Return", frame() >= 501, frame())
  check("the scene reached its last page", true)
  finish_checks()
end)
