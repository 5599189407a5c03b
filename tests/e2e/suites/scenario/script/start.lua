-- A short scene of pages. The test's recording presses Return at ticks 90 and 150 (each page is
-- fully shown by then); the scripts see a key one frame after its tick. The first two pages wait
-- for those presses; then auto mode leaves the last two pages by itself.

label "top" (function()
  _name("Guide")
  page(1, "The first page waits for the player.")
  check("the first page is left by the first Return", frame() >= 91, frame())
  check("auto mode is off", not _GetSystemFlag(3))
  page(2, "So does the second one.")
  check("the second page is left by the second Return", frame() >= 151, frame())
  _SetSystemFlag(3, true)
  check("auto mode is on", _GetSystemFlag(3))
  local before = frame()
  page(3, "Auto mode turns the wait into a timed one.")
  check("an auto page waits at least the auto interval", frame() - before >= 60, frame() - before)
  page(4, "And leaves the last page too.")
  print("flags: auto=" .. tostring(_GetSystemFlag(3)) .. " skip=" .. tostring(_GetSystemFlag(14)) ..
        " locked=" .. tostring(_GetSystemFlag(8)))
  check("the scene reached its last page", true)
  finish_checks()
end)
