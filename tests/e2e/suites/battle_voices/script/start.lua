-- A fight whose foe speaks: a fresh game with fixed run seeds enters the sample dungeon by its
-- floor script, which places an ooze half south of the player (the way it faces) once the floor
-- is populated. This suite's unit table lets the half speak and its voice table gives it a line
-- for being felled by the party; the recording plays the player's blow until its close request.
local HALF = 161
local NORTH = 0

arrange_first_floor("battle_voices", {{HALF, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
