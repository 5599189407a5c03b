-- The script's operation guide over the scenario: shown at once, then hidden with a fade of half
-- a second, frame by frame on the recorded clock. The recording takes screenshots while it is
-- shown, while it fades and once it has gone.

local function wait_frames(count)
  for _ = 1, count do
    coroutine.yield()
  end
end

label "top" (function()
  check("no guide before the script shows one", not BTL_IsOperationGuide())
  _BTL_SetOperationGuide(true, 0.55, 0)
  check("the guide shows at once", BTL_IsOperationGuide())
  wait_frames(60)
  _BTL_SetOperationGuide(false, 0, 0.5)
  check("a hiding guide is not shown", not BTL_IsOperationGuide())
  check("a guide without its place is refused",
        not pcall(function() _BTL_SetOperationGuide(true, nil, 0) end))
  check("the refused call shows nothing", not BTL_IsOperationGuide())
  wait_frames(90)
  finish_checks()
end)
