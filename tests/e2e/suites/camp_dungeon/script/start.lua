-- The camp over the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, whose first floor then runs until the recording's close
-- request. The recording opens the camp with the menu key (Escape), takes a screenshot, presses
-- Down (the camp's cursor moves; the player, whose controller waits for the camp, stays),
-- closes the camp with Escape, presses the first shortcut key (the shortcut list opens), closes
-- that list with Escape and then walks the player one cell south.

-- Where the first floor placed the player.
grotto_arranger = function(floor)
  if floor == 1001 then
    first_floor_x, first_floor_z = BTL_GetPlayerX(), BTL_GetPlayerZ()
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
