-- The sample dungeon's first floor laid out for the presentation's screenshots: a fresh game with
-- fixed run seeds enters the sample dungeon by its floor script, which places, once the floor is
-- populated, an ooze half keeping the resident aura and carrying a healing salve south of the
-- player (the way it faces), a taunter east of the player whose jeer angers it, a drowsy grub
-- dozing two cells off, a smoking rat further off and a warp stone south-west of the player; the
-- companion trails the player. North-east and north-west of the player stand the floor-wide
-- states: a dusk bat whose wing beat darkens the floor and a sentry that raises the alarm. South-east
-- of the player a moss clump merges with the clump east of it into a moss mound. The recording then
-- plays the player's turns until its close request.
local HALF, TAUNTER, GRUB, SMOKER = 161, 310, 320, 170
local DUSK_BAT, SENTRY, CLUMP = 330, 340, 350
local SALVE, WARP_STONE = 0x02000007, 0x01000002
local NORTH, SOUTH_EAST, SOUTH_WEST, WEST, NORTH_WEST = 0, 3, 5, 6, 7

arrange_first_floor_from_player("presentation", {{HALF, 0, 1, NORTH, 0, SALVE}, {TAUNTER, 1, 0, WEST},
                                                 {GRUB, -2, -2, NORTH}, {SMOKER, 3, -2, WEST},
                                                 {WARP_STONE, -1, 1, NORTH}, {DUSK_BAT, 1, -1, SOUTH_WEST},
                                                 {SENTRY, -1, -1, SOUTH_EAST}, {CLUMP, 1, 1, NORTH_WEST},
                                                 {CLUMP, 2, 1, WEST}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
