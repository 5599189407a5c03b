#pragma once
#include <lua.hpp>

namespace orvane::script {

// The global coroutine_resume: like coroutine.resume, but an error comes back as false and a
// report with the coroutine's call stack.
int coroutine_resume(lua_State* L);

} // namespace orvane::script
