-- The effect test scene: the test field with a walking figure (label "top") or the golem as a
-- model character (label "model"), begun on top of this script, which waits below it until
-- the player ends the test with a still right click, Escape or pad button 1 ("Result" 1).

local function run_test(character)
  SetVar("Result", 0)
  if not EFFTEST_Create("map\\efftest\\efftest", character) then
    EFFTEST_Release()
    return
  end
  EFFTEST_Begin()
  coroutine.yield()
  while GetVar("Result") ~= 1 do
    coroutine.yield()
  end
  EFFTEST_Release()
end

label "top" (function()
  run_test("efftest_walker")
end)

label "model" (function()
  run_test("unit\\golem")
end)
