-- The developers' words on a running floor of the sample dungeon: a fresh game with fixed run
-- seeds enters the sample dungeon by its floor script, whose floors then run until the
-- recording's close request. The recording holds the Applications key and types the words.
label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
