-- Runs in place of the sample game's entry script: the script system inside the running
-- program, frame by frame on the recorded clock. One log line per check, then the program is
-- closed through its normal quit.

local function wait_frames(count)
  for _ = 1, count do
    coroutine.yield()
  end
end

label "top" (function()
  local start = GetTimer()
  wait_frames(10)
  local elapsed = GetTimer() - start
  check("ten frames take ten steps of the recorded clock", math.abs(elapsed - 10 / 60) < 1e-9, elapsed)

  SetVar("e2e_counter", 0)
  for _ = 1, 3 do
    SetVar("e2e_counter", GetVar("e2e_counter") + 1)
    coroutine.yield()
  end
  check("script variables keep their values from frame to frame", GetVar("e2e_counter") == 3, GetVar("e2e_counter"))
  check("an erased variable is gone", (function() EraseVar("e2e_counter") return not HasVar("e2e_counter") end)())
  return "j", nil, "finish"
end)

label "finish" (function()
  check("a jump enters the other label", true)
  finish_checks()
end)
