-- The system menu over a scene. The test's recording opens it with F6 at tick 60, presses Return
-- in it at tick 80 and cancels it with Escape at tick 100, then leaves the page with Return at
-- tick 150. While the menu is open the scene stands still and its keys go to the menu: neither
-- the first Return leaves the page nor the Escape hides the message window.

local function frame()
  return math.floor(GetTimer() * 60 + 0.5)
end

label "top" (function()
  _name("Guide")
  _text("The system menu opens over this page.")
  _page(1, 0, false)
  coroutine.yield()
  check("the page waits while the menu is open and is left by the Return after it", frame() >= 151, frame())
  finish_checks()
end)
