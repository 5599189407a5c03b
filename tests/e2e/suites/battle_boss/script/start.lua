-- The sample's boss beside the player on the sample dungeon's first floor: a fresh game with fixed
-- run seeds enters the sample dungeon by its floor script, which places the stone warden south of
-- the player (the way it faces) once the floor is populated, as a boss (the placing option 1, as
-- the boss floor places it); the recording then lets the player stand while the warden strikes
-- with its spear volley and its talisman thunder, until its close request.
local WARDEN = 190
local NORTH = 0
local AS_BOSS = 1

arrange_first_floor("battle_boss", {{WARDEN, 0, 1, NORTH, AS_BOSS}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
