-- The effect stage of the recorded runs: numbered effects played alone on a fixed camera. The
-- recording takes a picture at frame 60, before any effect is played, and another at frame 120.

local function wait_until_frame(last)
  while frame() < last do
    coroutine.yield()
  end
end

label "top" (function()
  _TestEffectStage(true)
  wait_until_frame(90)
  print("effects: playing")
  local handed_back = 0
  for _, id in ipairs({0, -1, 106, 108, 109, 717}) do
    if _TestPlayEffect(id, 0, 0, 0, 1) then
      handed_back = handed_back + 1
    end
  end
  for id = 1, 716 do
    if _TestPlayEffect(id, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5) then
      handed_back = handed_back + 1
    end
  end
  print("effects: played")
  check("no id hands an effect back before the id table is filled", handed_back == 0, handed_back)
  wait_until_frame(150)
  _TestEffectStage(false)
  finish_checks()
end)
