#pragma once
// The dungeon's and the camp's functions on the script globals (not part of the script package).
#include <cstdint>
#include <functional>
#include <vector>

struct lua_State;

namespace orvane::battle {

// Opens the camp's facility of a kind 1-7 (the shops with their goods numbers); true when a
// camp opened. The camp installs it at start-up; unset, `_DAT_Camp` opens nothing.
using camp_opener_t = std::function<bool(std::int32_t kind, std::vector<std::int32_t> goods)>;
camp_opener_t& camp_opener();

// Sets the ten functions on the globals, in their order; the script library runs it once per
// script state.
void register_battle_globals(lua_State* L);

} // namespace orvane::battle
