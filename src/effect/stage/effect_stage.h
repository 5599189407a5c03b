#pragma once
// Test equipment of the recorded runs: a stage that shows numbered effects alone, and a probe of
// the effects' registry. The functions
// `_TestEffectStage(on)`, `_TestPlayEffect(id, x, y, z, scale, variant, param1, param2, tx, ty,
// tz, whole_params, direction)` (param1 and param2 go as whole numbers when whole_params is true,
// as the pop-ups read them, and as numbers otherwise; direction is the request's facing, 0 when
// left out) and `_TestShowEffect(...)` (the same arguments;
// the stage is emptied and the effects' generator set to one fixed state first, so that a
// picture of one effect is the same whatever was played before it) and `_TestEffectCounts()` (how
// many registered effects no holder keeps, particle batches left out, and how many spells hold
// the effects' camera work) are set in a
// script state only when the program runs on a recording; they are not host functions of the game.
#include <lua.hpp>

namespace orvane::effect {

void register_effect_stage_functions(lua_State* L);

} // namespace orvane::effect
