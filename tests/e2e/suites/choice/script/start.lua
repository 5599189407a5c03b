-- A choice and a message box. The test's recording presses Down at tick 80 and Return at ticks
-- 100 and 150; the scripts see a key one frame after its tick. The script does not run while a
-- menu is shown, so each step below starts once the player has answered.

-- `_select` takes sixteen option texts; the unused ones are empty.
local function select(default_row, cancelable, id, ...)
  local options = {...}
  for i = #options + 1, 16 do
    options[i] = ""
  end
  _select(default_row, cancelable, id, unpack(options))
end

label "top" (function()
  _name("Guide")
  _text("Which way?")
  select(0, false, 1, "Left", "Right")
  coroutine.yield()
  check("the choice is answered by the first Return", frame() >= 101, frame())
  check("Result is the second row", GetVar("Result") == 1, GetVar("Result"))
  check("Code is the second option's value", GetVar("Code") == 1, GetVar("Code"))
  if GetVar("Code") == 1 then
    print("branch: right")
  else
    print("branch: left")
    check("the branch of the second answer is taken", false)
  end
  _Message("The path turns right./+Onwards", true, 0.4)
  coroutine.yield()
  check("the message box is closed by the second Return", frame() >= 151, frame())
  finish_checks()
end)
