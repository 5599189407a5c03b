-- An entry script that shows nothing and waits: the program's own pictures alone.

label "top" (function()
  while true do
    coroutine.yield()
  end
end)
