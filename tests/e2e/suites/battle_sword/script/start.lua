-- A sword skill on the sample dungeon's first floor: Ayla alone at level 5 (where she learns
-- Piercing Bolt), the bolt on her first shortcut key, a cave rat south of her (the way she faces)
-- and ten SP for the party, so that the bolt can be paid; the recording then plays her turns until
-- its close request.
local RAT = 110
local NORTH = 0
local AYLA = 10
local PIERCING_BOLT = 0x10010007

lone_member_fight("battle_sword", {
  member = AYLA,
  units = {{RAT, 0, 1, NORTH}},
  sp = 10,
  prepare = function()
    BTL_SetPlayerLevel(5)
    check("the party is at level 5", BTL_GetPlayerLevel() == 5, BTL_GetPlayerLevel())
  end,
  on_key_1 = {skill = PIERCING_BOLT, name = "piercing bolt"},
})
