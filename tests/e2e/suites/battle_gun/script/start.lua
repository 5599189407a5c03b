-- A held machine gun on the sample dungeon's first floor: a fresh game with fixed run seeds
-- enters the sample dungeon by its floor script, which places a spark gunner (a unit whose body
-- is the machine gun, effect 209) south of the player (the way it faces) once the floor is
-- populated; the recording then plays the player's blow at it and a turn standing still.
local GUNNER = 390
local NORTH = 0

arrange_first_floor("battle_gun", {{GUNNER, 0, 1, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
