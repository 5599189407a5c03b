#include "battle/system/world/script_queries.h"

namespace orvane::battle {

namespace {

script_answer_t call_global(lua_State* L, const char* name, std::int32_t value)
{
    if (!L)
        return {};
    lua::call_t call(L);
    lua_getglobal(L, name);
    lua_pushinteger(L, value);
    return script_answer_t(call.execute());
}

} // namespace

script_answer_t::~script_answer_t()
{
    if (result_.L)
        lua_settop(result_.L, result_.base);
}

std::optional<double> script_answer_t::first_number() const
{
    if (!result_.L || !result_.ok || result_.count < 1 || lua_type(result_.L, result_.base + 1) != LUA_TNUMBER)
        return std::nullopt;
    return lua_tonumber(result_.L, result_.base + 1);
}

script_answer_t get_stage_rank(lua_State* L, std::int32_t value)
{
    return call_global(L, "BTL_GetStageRank", value);
}

script_answer_t get_opened_kotodama(lua_State* L, std::int32_t value)
{
    return call_global(L, "BTL_GetOpenedKotodama", value);
}

} // namespace orvane::battle
