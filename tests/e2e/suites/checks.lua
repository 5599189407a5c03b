-- Put before each suite's entry script when the suite is packed (tests/e2e/sample_run.cpp): the
-- lines the harness reads.

-- One log line per check.
local function check(name, ok, detail)
  if ok then
    print("check: " .. name .. ": ok")
  else
    print("check: " .. name .. ": failed: " .. tostring(detail))
  end
end

-- The suite's last line, then the program's end message (the close request would ask the
-- player first), waited for frame by frame.
local function finish_checks()
  print("checks: done")
  _QuitGame(true)
  while true do
    coroutine.yield()
  end
end

