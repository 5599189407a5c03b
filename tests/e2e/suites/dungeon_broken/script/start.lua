-- The sample dungeon's floor script on a copy of the game with broken floor data (the suites
-- "dungeon_no_floor" and "dungeon_bad_room" put over this one): the walk ends with the data's error
-- line, no floor is left behind and the script goes on.
label "top" (function()
  if grotto_left then
    check("no floor is left behind", not BTL_IsVisible() and BTL_GetPlayerX() == -2147483648)
    finish_checks()
  end
  grotto_left = true
  return "c", "grotto", "top"
end)
