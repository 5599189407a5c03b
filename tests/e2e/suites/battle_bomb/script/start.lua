-- A fire bomb on the sample dungeon's first floor: Ayla alone, a fire bomb in the bag and on her
-- first shortcut key, a grotto spitter south of her (the way she faces); the recording then plays
-- her turns until its close request.
local SPITTER = 380
local NORTH = 0
local AYLA = 10
local FIRE_BOMB = 0x02000010

lone_member_fight("battle_bomb", {member = AYLA, units = {{SPITTER, 0, 1, NORTH}}, on_key_1 = {item = FIRE_BOMB}})
