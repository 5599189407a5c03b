#pragma once
// Test equipment of the recorded runs: a stage that shows numbered effects alone. The functions
// `_TestEffectStage(on)` and `_TestPlayEffect(id, x, y, z, scale, variant, param1, param2,
// tx, ty, tz)` are set in a script state only when the program runs on a recording; they are
// not host functions of the game.
#include <lua.hpp>

namespace orvane::effect {

void register_effect_stage_functions(lua_State* L);

} // namespace orvane::effect
