#include "script/lua_args.h"

namespace orvane::script {

void lua_args_t::push_number(double value)
{
    entries_.push_back({LUA_TNUMBER, value, {}});
}

void lua_args_t::push_string(std::string text)
{
    entries_.push_back({LUA_TSTRING, 0, std::move(text)});
}

void lua_args_t::push_boolean(bool value)
{
    entries_.push_back({LUA_TBOOLEAN, value ? 1.0 : 0.0, {}});
}

int lua_args_t::push_all(lua_State* L) const
{
    for (const auto& entry : entries_) {
        switch (entry.kind) {
        case LUA_TBOOLEAN:
            lua_pushboolean(L, entry.number != 0);
            break;
        case LUA_TNUMBER:
            lua_pushnumber(L, entry.number);
            break;
        case LUA_TSTRING:
            lua_pushlstring(L, entry.text.data(), entry.text.size());
            break;
        default:
            lua_pushnil(L);
            break;
        }
    }
    return int(entries_.size());
}

void lua_args_t::collect(lua_State* L, int n)
{
    int top = lua_gettop(L);
    for (int i = top - n + 1; i <= top; ++i) {
        entry_t entry;
        switch (lua_type(L, i)) {
        case LUA_TBOOLEAN:
            entry.kind = LUA_TBOOLEAN;
            entry.number = lua_toboolean(L, i) ? 1 : 0;
            break;
        case LUA_TNUMBER:
            entry.kind = LUA_TNUMBER;
            entry.number = lua_tonumber(L, i);
            break;
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(L, i, &length);
            entry.kind = LUA_TSTRING;
            entry.text.assign(text, length);
            break;
        }
        default:
            break;
        }
        entries_.push_back(std::move(entry));
    }
}

} // namespace orvane::script
