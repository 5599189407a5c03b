-- The special ranges' monsters near the player on the sample dungeon's first floor: a fresh game
-- with fixed run seeds enters the sample dungeon by its floor script, which places the rumbler,
-- the flicker moth and the stalker shade two cells from the player once the floor is populated;
-- the recording then lets the player stand while they strike, until its close request.
local RUMBLER, MOTH, SHADE = 250, 251, 252
local NORTH, EAST, WEST = 0, 2, 6

arrange_first_floor("battle_reach", {{RUMBLER, 2, 0, WEST}, {MOTH, -2, 0, EAST}, {SHADE, 0, 2, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
