-- A knife skill and a knife flurry on the sample dungeon's first floor: Bram alone (who knows both
-- from level 1), the skill on his first shortcut key and the flurry on his second, a cave rat
-- south of him (the way he faces) and ten SP for the party, so that both can be paid; the
-- recording then plays his turns until its close request.
local RAT = 110
local NORTH = 0
local BRAM = 20
local KNIFE_SKILL = 0x10010003
local KNIFE_FLURRY = 0x10010008

lone_member_fight("battle_knife", {
  member = BRAM,
  units = {{RAT, 0, 1, NORTH}},
  sp = 10,
  prepare = function()
    print("battle_knife: knife flurry on key 2 " .. tostring(_BTL_SetShortcut(BRAM, 1, KNIFE_FLURRY, 0)))
  end,
  on_key_1 = {skill = KNIFE_SKILL, name = "knife skill"},
})
