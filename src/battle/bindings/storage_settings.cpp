#include "battle/bindings/storage_settings.h"

#include "core/lua_glue.h"
#include "script/binding_values.h"
#include "script/script_host.h"

namespace orvane::battle {

std::optional<data::storage_settings_t> script_storage_settings()
{
    const script::ScriptHost* host = script::script_host();
    if (!host || !host->state)
        return std::nullopt;
    lua_State* L = host->state;
    lua::call_t call(L);
    lua_getglobal(L, "DAT_GetStorageSettings");
    const lua::call_result_t answer = call.result(true);
    std::optional<data::storage_settings_t> settings;
    const auto number = [&](int i) { return script::to_int32(lua_tonumber(L, answer.base + i)); };
    if (answer.ok && answer.count >= 3 && lua_type(L, answer.base + 1) == LUA_TNUMBER &&
        lua_type(L, answer.base + 2) == LUA_TNUMBER && lua_type(L, answer.base + 3) == LUA_TNUMBER)
        settings = data::storage_settings_t{number(1), number(2), number(3)};
    lua_settop(L, answer.base);
    return settings;
}

} // namespace orvane::battle
