-- The developers' words on a running floor of the sample dungeon: a fresh game with fixed run
-- seeds enters the sample dungeon by its floor script, whose floors then run until the
-- recording's close request. The recording holds the Applications key and types the words.
-- Back from the dungeon, the script says so and waits for the close request.
label "top" (function()
  if dungeon_entered then
    print("developer_words: back from the dungeon")
    repeat
      coroutine.yield()
    until false
  end
  dungeon_entered = true
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
