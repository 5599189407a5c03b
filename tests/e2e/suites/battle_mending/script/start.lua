-- A poisoning and a mending on the sample dungeon's first floor: Ayla alone, a healing draught in
-- the bag and on her first shortcut key, a grotto spitter south of her (the way she faces); the
-- recording then plays her turns until its close request.
local SPITTER = 380
local NORTH = 0
local AYLA = 10
local DRAUGHT = 0x0200000C

lone_member_fight("battle_mending", {member = AYLA, units = {{SPITTER, 0, 1, NORTH}}, on_key_1 = {item = DRAUGHT}})
