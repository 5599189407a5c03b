#pragma once
#include <lua.hpp>
#include <string>
#include <string_view>

namespace orvane::script {

// The error line on the top of `L` followed by the Lua call stack of `other` (or of `L`).
std::string BuildErrorReport(lua_State* L, lua_State* other);

// Every "/" or "/\" becomes one backslash, as the program's paths are written.
std::string NormalizePathSeparators(std::string_view text);

// One line per Lua level with its place, function name, upvalues and locals.
std::string DumpLuaCallStack(lua_State* L);

// A value as the call-stack dump shows it; `expand` shows table contents and userdata text.
std::string FormatLuaValue(lua_State* L, int index, bool expand, bool expand_nested);

} // namespace orvane::script
