#pragma once
#include <lua.hpp>

// Opens the generated script package into the state: the host functions, the user type
// USERICONINF and the named values, all in the global table. Returns 1.
int tolua_orvane_open(lua_State* L);
