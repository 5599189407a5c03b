-- A hold and a hider on the sample dungeon's first floor: a fresh game with fixed run seeds
-- enters the sample dungeon by its floor script, which places a grotto strangler south of the
-- player (the way it faces), its grip holding whoever it strikes, and a moss crawler, which
-- hides while the player is near, two cells off; the recording then lets the turns pass until
-- the player falls.
local STRANGLER, CRAWLER = 300, 120
local NORTH, WEST = 0, 6

arrange_first_floor("battle_hold", {{STRANGLER, 0, 1, NORTH}, {CRAWLER, 2, -2, WEST}})

-- The floor script comes back here when the walk leaves the dungeon: the player fell asleep
-- beside the crawler and fell, and the suite ends with the walk's result.
label "top" (function()
  if hold_walked then
    print("battle_hold: the walk left the dungeon on floor " .. DAT_GetSigned(7) .. " with result " .. BTL_GetLatestResult())
    check("the dungeon is given up", not BTL_IsVisible() and not BTL_IsActive())
    finish_checks()
  end
  hold_walked = true
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
