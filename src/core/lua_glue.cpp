#include "core/lua_glue.h"

#include <new>

namespace orvane::lua {

lua_CFunction message_handler = nullptr;

namespace {

using holder_t = std::shared_ptr<shared_object_t>;

int once_marker;

} // namespace

void lua_push_shared(const std::weak_ptr<shared_object_t>& object, const std::type_info& type, lua_State* L)
{
    holder_t locked = object.lock();
    if (!locked) {
        lua_pushnil(L);
        return;
    }
    new (lua_newuserdata(L, sizeof(holder_t))) holder_t(std::move(locked));
    int userdata = lua_gettop(L);
    if (luaL_newmetatable(L, type.name())) {
        lua_pushvalue(L, -1);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, lua_release_shared);
        lua_setfield(L, -2, "__gc");
        lua_pushvalue(L, -1); // the "__index" table, which is the metatable itself
        auto* holder = static_cast<holder_t*>(lua_touserdata(L, userdata));
        (*holder)->add_lua_methods(L, lua_stack_index(L, -2), lua_stack_index(L, -1), userdata);
        lua_settop(L, userdata + 1);
    }
    lua_setmetatable(L, userdata);
}

int lua_release_shared(lua_State* L)
{
    if (lua_gettop(L) >= 1 && lua_type(L, 1) == LUA_TUSERDATA) {
        auto* holder = static_cast<holder_t*>(lua_touserdata(L, 1));
        holder->~holder_t();
    }
    lua_settop(L, 0);
    return 0;
}

call_t::~call_t()
{
    if (base >= 0)
        lua_settop(L, base);
}

call_result_t call_t::result(bool skip_if_missing)
{
    if (base < 0) // already made: its values were handed out then
        return {L, base, 0, false};
    if (skip_if_missing && lua_gettop(L) > base && lua_isnil(L, base + 1)) {
        lua_settop(L, base);
        return {L, base, 0, true};
    }
    return execute();
}

call_result_t call_t::execute()
{
    int call_base = base;
    if (lua_gettop(L) == call_base)
        lua_pushnil(L);
    int arguments = lua_gettop(L) - call_base - 1;
    int handler = 0;
    if (message_handler) {
        lua_pushcfunction(L, message_handler);
        lua_insert(L, call_base + 1);
        handler = call_base + 1;
    }
    int status = lua_pcall(L, arguments, LUA_MULTRET, handler);
    if (handler)
        lua_remove(L, handler);
    base = -1;
    return {L, call_base, lua_gettop(L) - call_base, status == 0};
}

void register_once(lua_State* L, const char* key, const std::function<void(lua_State*)>& registration)
{
    if (!L)
        return;
    int top = lua_gettop(L);
    lua_getglobal(L, key);
    bool registered = lua_touserdata(L, -1) == &once_marker && lua_type(L, -1) == LUA_TLIGHTUSERDATA;
    lua_settop(L, top);
    if (!registered) {
        lua_pushlightuserdata(L, &once_marker);
        lua_setglobal(L, key);
        if (!registration)
            throw std::bad_function_call();
        registration(L);
    }
    lua_settop(L, top);
}

} // namespace orvane::lua
