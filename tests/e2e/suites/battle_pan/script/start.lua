-- A thrown frying pan on the sample dungeon's first floor: Ayla alone, a frying pan in the bag and
-- on her first shortcut key, a cave rat south of her (the way she faces); the recording then plays
-- her turns until its close request.
local RAT = 110
local NORTH = 0
local AYLA = 10
local PAN = 0x02000068

lone_member_fight("battle_pan", {member = AYLA, units = {{RAT, 0, 1, NORTH}}, on_key_1 = {item = PAN}})
