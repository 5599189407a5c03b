-- The effects' monsters beside the player on the sample dungeon's first floor: a fresh game with
-- fixed run seeds enters the sample dungeon by its floor script, which places the ooze south of
-- the player (the way it faces), the pickpocket east, the jostler south-west (the companion
-- stands west) and the howler north-east once the floor is populated; the recording then plays
-- the player's turns until its close request.
local OOZE, PICKPOCKET, JOSTLER, HOWLER = 160, 130, 140, 150
local NORTH, NORTH_EAST, WEST = 0, 1, 6

arrange_first_floor("battle_effects", {{OOZE, 0, 1, NORTH}, {PICKPOCKET, 1, 0, WEST}, {JOSTLER, -1, 1, NORTH_EAST},
                                        {HOWLER, 1, -1, WEST}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
