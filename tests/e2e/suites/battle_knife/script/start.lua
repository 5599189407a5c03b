-- A knife skill on the sample dungeon's first floor: Bram alone (who knows his skill from level
-- 1), the skill on his first shortcut key, a cave rat south of him (the way he faces) and ten SP
-- for the party, so that the skill can be paid; the recording then plays his turns until its
-- close request.
local RAT = 110
local NORTH = 0
local BRAM = 20
local KNIFE_SKILL = 0x10010003

lone_member_fight("battle_knife", {member = BRAM, units = {{RAT, 0, 1, NORTH}}, sp = 10,
                                   on_key_1 = {skill = KNIFE_SKILL, name = "knife skill"}})
