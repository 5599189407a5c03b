-- Recorded input as the scripts see it. The test's recording presses Return alone at tick 10,
-- Alt+Return at tick 21 and again at tick 41; a key handed over at one tick is handled by the
-- window before the next frame, so the scripts see it one frame later. Alt+Return switches the
-- screen mode, which the scripts read.

-- The frame the recorded clock stands at.
-- Waits until the screen mode changes or the frame `last` has passed; answers the frame it
-- changed in, or nil.
local function frame_of_mode_change(last)
  local before = _IsFullScreen()
  while frame() < last do
    coroutine.yield()
    if _IsFullScreen() ~= before then
      return frame()
    end
  end
  return nil
end

label "top" (function()
  check("the game starts windowed", not _IsFullScreen())
  local first = frame_of_mode_change(60)
  check("Return alone leaves the screen mode, Alt+Return switches it in the frame after its key",
        first == 22, first)
  check("full screen after the first Alt+Return", _IsFullScreen())
  check("the picture keeps its size in full screen", _VisualWidth() == 1280 and _VisualHeight() == 720,
        _VisualWidth() .. "x" .. _VisualHeight())
  local second = frame_of_mode_change(60)
  check("the second Alt+Return switches back in the frame after its key", second == 42, second)
  check("windowed again", not _IsFullScreen())

  -- The text box opens modally once the step has ended, so its answer is there in the next
  -- frame; headless, it is answered with its default button, OK.
  _input_text("e2e name", "Lorvik")
  coroutine.yield()
  local state, text = _inputed_text()
  check("the text box's answer reaches the script", state == 1 and text == "Lorvik", tostring(state) .. " " .. tostring(text))
  finish_checks()
end)
