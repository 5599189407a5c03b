-- A fight on the sample dungeon's first floor: a fresh game with fixed run seeds enters the
-- sample dungeon by its floor script, which places two mutant ooze halves, one carrying a healing
-- salve south of the player (the way it faces) and one south-east of it, a taunter east of it
-- whose jeer stirs fury in the player, and a drowsy grub dozing two cells off, once the floor is
-- populated; the recording then plays the player's turns until its close request.
local HALF, SALVE, TAUNTER, GRUB = 161, 0x02000007, 310, 320
local NORTH, WEST = 0, 6
local MUTANT = 2

arrange_first_floor("battle_fight", {{HALF, 0, 1, NORTH, MUTANT, SALVE}, {HALF, 1, 1, NORTH, MUTANT},
                                     {TAUNTER, 1, 0, WEST}, {GRUB, -2, -2, NORTH}})

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
