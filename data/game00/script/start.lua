-- The entry script: the program enters it at "top" once everything is up.

label "top" (function()
  print("start: top")
  return "j", nil, "idle"
end)

-- Waits frame after frame; the title and the rest of the game take over from here as they come.
label "idle" (function()
  print("start: idle")
  while true do
    coroutine.yield()
  end
end)
