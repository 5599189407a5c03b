-- The dungeon's help screen on the sample dungeon's first floor: a fresh game with fixed run
-- seeds enters the dungeon by its floor script; the recording opens the guide with F2 and closes
-- it with Return. The close request at the recording's end checks that the floor still runs.

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
