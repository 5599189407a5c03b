-- The effect test scene opened by a script: the walking figure on the test field, begun on top
-- of the script, which waits below it until the player ends the test ("Result" 1).

label "top" (function()
  SetVar("Result", 0)
  local created = EFFTEST_Create("map\\efftest\\efftest", "efftest_walker")
  check("the test opens on its field with the walking figure", created, created)
  check("a large arrow joins the field, standing on its tail", _EFFTEST_AddObject("obj\\arrow01", -2.5, 8, 2.5, 3, 3, 3, 0, 0.8, 0))
  check("the test begins", EFFTEST_Begin())
  print("efftest: begun")
  -- The script stands still below the test until the test brings it back on top.
  coroutine.yield()
  while GetVar("Result") ~= 1 do
    coroutine.yield()
  end
  print("efftest: ended")
  check("the test set the result", GetVar("Result") == 1, GetVar("Result"))
  EFFTEST_Release()
  finish_checks()
end)
