#pragma once
// The dungeon's and the camp's functions on the script globals (not part of the script package).
struct lua_State;

namespace orvane::battle {

// Sets the ten functions on the globals, in their order; the script library runs it once per
// script state.
void register_battle_globals(lua_State* L);

} // namespace orvane::battle
