-- A fight on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which places two mutant ooze halves, one carrying a healing
-- salve south of the player (the way it faces) and one south-east of it, a taunter east of it
-- whose jeer stirs fury in the player, a drowsy grub dozing two cells off, an archer two cells
-- west that shoots at the player and a spitter north-west of it whose spit poisons, once the floor
-- is populated, and gives the player experience one short of its next level; the recording then
-- plays the player's turns until its close request.
local HALF, SALVE, TAUNTER, GRUB, ARCHER, SPITTER = 161, 0x02000007, 310, 320, 370, 380
local NORTH, EAST, SOUTH_EAST, WEST = 0, 2, 3, 6
local MUTANT = 2

arrange_first_floor("battle_fight", {{HALF, 0, 1, NORTH, MUTANT, SALVE}, {HALF, 1, 1, NORTH, MUTANT},
                                     {TAUNTER, 1, 0, WEST}, {GRUB, -2, -2, NORTH}, {ARCHER, -2, 0, EAST},
                                     {SPITTER, -1, -1, SOUTH_EAST}})
local place_units = grotto_arranger
grotto_arranger = function(floor)
  place_units(floor)
  if floor == 1001 then
    BTL_SetPlayerExp(9)
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
