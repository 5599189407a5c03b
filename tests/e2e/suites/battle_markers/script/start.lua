-- The saved markers on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon by its floor script, whose first floor then runs until the recording's close
-- request. The recording walks the player out of its room and along the passages to the next
-- room, quick-saves and quick-loads there (the floor script rebuilds the floor from the quick
-- save) and stays for a turn; each turn ends in the dungeon's automatic save.

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
