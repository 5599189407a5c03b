#include "front/system_menu/system_voice.h"

#include "core/lua_glue.h"
#include "core/ports.h"
#include "foundation/log/log.h"
#include "script/script_host.h"

namespace orvane::front {

namespace {

// The script's answer; false when it has no function for the event or the call failed.
bool call_script(lua_State* L, const char* event)
{
    lua_getglobal(L, "system_voice");
    if (!lua_istable(L, -1)) {
        log_printf("system_voice: no table for %s", event);
        return false;
    }
    lua_getfield(L, -1, event);
    if (!lua_isfunction(L, -1))
        return false;
    lua::call_t call(L);
    lua_pushvalue(L, -1);
    const lua::call_result_t result = call.execute();
    if (!result.ok) {
        // The script host's error function left its report as the one result.
        const char* report = lua_tostring(L, -1);
        log_printf("system_voice.%s: %s", event, report != nullptr ? report : "");
        return false;
    }
    return result.count > 0 && lua_toboolean(L, -1) != 0;
}

} // namespace

bool run_system_voice(const char* event, const char* fallback_sound)
{
    const script::ScriptHost* host = script::script_host();
    bool handled = false;
    if (host != nullptr && host->state != nullptr) {
        lua_State* L = host->state;
        const int top = lua_gettop(L);
        handled = call_script(L, event);
        lua_settop(L, top);
    }
    if (!handled && fallback_sound != nullptr)
        core::shell_port().play_sound(fallback_sound);
    return handled;
}

} // namespace orvane::front
