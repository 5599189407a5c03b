#include "script/coroutine_resume.h"

#include "script/error_report.h"

#include <string_view>

namespace orvane::script {

namespace {

const char* coroutine_status(lua_State* L, lua_State* co)
{
    if (L == co)
        return "running";
    switch (lua_status(co)) {
    case LUA_YIELD:
        return "suspended";
    case 0: {
        lua_Debug info;
        if (lua_getstack(co, 0, &info) > 0)
            return "normal";
        return lua_gettop(co) == 0 ? "dead" : "suspended";
    }
    default:
        return "dead";
    }
}

} // namespace

int coroutine_resume(lua_State* L)
{
    lua_State* co = lua_tothread(L, 1);
    luaL_argcheck(L, co, 1, "coroutine expected");
    int argument_count = lua_gettop(L) - 1;
    if (!lua_checkstack(co, argument_count))
        luaL_error(L, "too many arguments to resume");
    const char* status = coroutine_status(L, co);
    if (std::string_view(status) != "suspended") {
        lua_pushboolean(L, 0);
        lua_pushfstring(L, "cannot resume %s coroutine", status);
        return 2;
    }
    lua_xmove(L, co, argument_count);
    int result = lua_resume(co, argument_count);
    if (result == 0 || result == LUA_YIELD) {
        int result_count = lua_gettop(co);
        if (!lua_checkstack(L, result_count + 1))
            luaL_error(L, "too many results to resume");
        lua_pushboolean(L, 1);
        lua_xmove(co, L, result_count);
        return result_count + 1;
    }
    lua_xmove(co, L, 1);
    std::string report = BuildErrorReport(L, co);
    lua_pop(L, 1);
    lua_pushboolean(L, 0);
    lua_pushlstring(L, report.data(), report.size());
    return 2;
}

} // namespace orvane::script
