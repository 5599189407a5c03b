-- The hazards beside the player on the sample dungeon's first floor: a fresh game with fixed run
-- seeds enters the sample dungeon by its floor script, which places the chieftain, as its side's
-- leader, south of the player (the way it faces) with one guard behind the player and one beside
-- the chieftain, each of the three carrying an item, and the trap weaver and the cave bomber
-- further off, once the floor is populated; the recording then plays the player's turns until
-- its close request.
local CHIEFTAIN, GUARD, WEAVER, BOMBER = 280, 281, 270, 240
local POTION, CHARM, WHETSTONE = 0x02000001, 0x02000002, 0x02000004
local NORTH, SOUTH, WEST = 0, 4, 6
local LEADER = 1

arrange_first_floor("battle_hazards", {{CHIEFTAIN, 0, 1, NORTH, LEADER, POTION}, {GUARD, 0, -1, SOUTH, 0, CHARM},
                                       {GUARD, 1, 1, NORTH, 0, WHETSTONE}, {WEAVER, 2, -1, WEST},
                                       {BOMBER, -2, -1, SOUTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
