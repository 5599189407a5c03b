-- A knife skill on the sample dungeon's first floor: a fresh game with fixed run seeds and Bram
-- alone (who knows his skill from level 1), the skill on his first shortcut key, enters the
-- sample dungeon by its floor script, which places a cave rat south of him (the way he faces)
-- once the floor is populated and gives the party ten SP (game variable 14 is their maximum), so
-- that the skill can be paid; the recording then plays his turns until its close request.
local RAT = 110
local KNIFE_SKILL = 0x10010003
local NORTH = 0
local BRAM = 20

arrange_first_floor("battle_knife", {{RAT, 0, 1, NORTH}})
local place_rat = grotto_arranger
grotto_arranger = function(floor)
  place_rat(floor)
  if floor == 1001 then
    DAT_SetSigned(14, 10)
    BTL_OnChangeMP(10)
  end
end

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(BRAM)
  _BTL_SetActivePlayer(BRAM)
  print("battle_knife: knife skill on key 1 " .. tostring(_BTL_SetShortcut(BRAM, 0, KNIFE_SKILL, 0)))
  return "c", "grotto", "top"
end)
