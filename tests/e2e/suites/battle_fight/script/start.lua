-- A fight on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which places an ooze half carrying a healing salve south of
-- the player (the way it faces) once the floor is populated; the recording then plays the
-- player's turns until its close request.
local HALF, SALVE = 161, 0x02000007
local NORTH = 0

arrange_first_floor("battle_fight", {{HALF, 0, 1, NORTH, 0, SALVE}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
