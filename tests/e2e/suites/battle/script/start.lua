-- The rules' turns on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon by its floor script, whose first floor then runs until the recording's close
-- request. The recording plays the player's turns through the floor controller; each turn ends
-- in the dungeon's automatic save.
label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
