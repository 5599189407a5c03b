-- A sword skill on the sample dungeon's first floor: a fresh game with fixed run seeds and Ayla
-- alone at level 5 (where she learns Piercing Bolt), the bolt on her first shortcut key, enters
-- the sample dungeon by its floor script, which places a cave rat south of her (the way she
-- faces) once the floor is populated and gives the party ten SP (game variable 14 is their
-- maximum), so that the bolt can be paid; the recording then plays her turns until its close
-- request.
local RAT = 110
local PIERCING_BOLT = 0x10010007
local NORTH = 0
local AYLA = 10

arrange_first_floor("battle_sword", {{RAT, 0, 1, NORTH}})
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
  BTL_EnterPlayer(AYLA)
  _BTL_SetActivePlayer(AYLA)
  BTL_SetPlayerLevel(5)
  check("the party is at level 5", BTL_GetPlayerLevel() == 5, BTL_GetPlayerLevel())
  print("battle_sword: piercing bolt on key 1 " .. tostring(_BTL_SetShortcut(AYLA, 0, PIERCING_BOLT, 0)))
  return "c", "grotto", "top"
end)
