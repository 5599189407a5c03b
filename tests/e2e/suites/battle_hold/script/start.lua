-- A hold and a hider on the sample dungeon's first floor: a fresh game with fixed run seeds
-- enters the sample dungeon by its floor script, which places a grotto strangler south of the
-- player (the way it faces), its grip holding whoever it strikes, and a moss crawler, which
-- hides while the player is near, two cells off; the recording then lets the turns pass.
local STRANGLER, CRAWLER = 300, 120
local NORTH, WEST = 0, 6

arrange_first_floor("battle_hold", {{STRANGLER, 0, 1, NORTH}, {CRAWLER, 2, -2, WEST}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
