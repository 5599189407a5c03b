-- A monster's death seen on screen: a fresh game with fixed run seeds enters the sample dungeon by
-- its floor script, which places an ooze half carrying nothing south of the player (the way it
-- faces) once the floor is populated, so nothing dropped covers its cell while it fades; the
-- recording then plays the player's turns until its close request.
local HALF = 161
local NORTH = 0

arrange_first_floor("battle_fade", {{HALF, 0, 1, NORTH, 0}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
