#pragma once
#include <lua.hpp>

namespace orvane::script {

// Sets the globals bit32 (32-bit operations) and flag32 (flag bits in a 32-bit word).
void open_bit32_libraries(lua_State* L);

} // namespace orvane::script
