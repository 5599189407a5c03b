-- The rules' turns on the sample dungeon's first floor: a fresh game with fixed run seeds enters
-- the sample dungeon by its floor script, whose first floor then runs until the recording's close
-- request. The recording plays the player's turns through the floor controller; each turn ends
-- in the dungeon's automatic save. A dizzy bat, confused for good, is placed two cells off the
-- player once the floor is populated, so that the saves hold the cells its straying steps reach.
local DIZZY_BAT = 290
local EAST = 2

arrange_first_floor("battle", {{DIZZY_BAT, 2, -2, EAST}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
