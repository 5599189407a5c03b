-- A ranged skill from the camp over the sample dungeon's first floor: a fresh game with fixed run
-- seeds enters the sample dungeon by its floor script, which lays a hidden snare two cells south
-- of the player (the way it faces) and a foe one cell beyond it once the floor is populated; the
-- party then reaches level 5 (where Ayla learns Piercing Bolt) and gets ten SP (game variable 14
-- is their maximum). The recording opens the camp and chooses the bolt in the skill menu; the
-- bolt is the player's turn: it strikes the foe and sweeps the cells on its way.
local SNARE = 0x01000008
local FOE = 161
local NORTH = 0

arrange_first_floor("camp ranged", {{SNARE, 0, 2, NORTH}, {FOE, 0, 3, NORTH}})
local place_snare = grotto_arranger
grotto_arranger = function(floor)
  place_snare(floor)
  if floor == 1001 then
    BTL_SetPlayerLevel(5)
    DAT_SetSigned(14, 10)
    BTL_OnChangeMP(10)
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
