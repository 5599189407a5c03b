#pragma once
#include <functional>
#include <lua.hpp>
#include <memory>
#include <typeinfo>

// How the engine hands objects to scripts, calls script functions and registers things once
// per Lua state.
namespace orvane::lua {

// A stack position kept absolute: -1 .. -9999 are turned into absolute indices at once,
// pseudo-indices and positive ones are kept as given.
struct lua_stack_index {
    lua_State* L;
    int index;

    lua_stack_index(lua_State* state, int i) : L(state), index(i > -10000 && i < 0 ? lua_gettop(state) + i + 1 : i) {}
    // Cuts the stack back to this index.
    void restore() const { lua_settop(L, index); }
};

// An engine object that scripts may hold: a full userdata keeps a shared pointer to it.
class shared_object_t {
public:
    virtual ~shared_object_t() = default;
    // Adds the type's methods when its metatable is made (once per type and state).
    virtual void add_lua_methods(lua_State* L, lua_stack_index metatable, lua_stack_index methods, int userdata) = 0;
};

// Pushes the object as a userdata holding a shared pointer, with the metatable named by its type;
// an expired object pushes nil.
void lua_push_shared(const std::weak_ptr<shared_object_t>& object, const std::type_info& type, lua_State* L);

template <class T>
void lua_push_shared(const std::weak_ptr<T>& object, lua_State* L)
{
    auto locked = object.lock();
    lua_push_shared(std::weak_ptr<shared_object_t>(locked), locked ? typeid(*locked) : typeid(T), L);
}

// The "__gc" of those userdata: releases the reference the userdata holds.
int lua_release_shared(lua_State* L);

// The error function protected calls run with; the script host installs its own.
extern lua_CFunction message_handler;

// What a call answers: the values lie above `base`; the caller cuts the stack back to it.
struct call_result_t {
    lua_State* L;
    int base;
    int count;
    bool ok;
};

// A stack-scoped call of one Lua function: construct, push the function and its arguments,
// then ask for the result.
class call_t {
public:
    explicit call_t(lua_State* state) : L(state), base(lua_gettop(state)) {}
    virtual ~call_t();
    call_t(const call_t&) = delete;
    call_t& operator=(const call_t&) = delete;

    // Runs the call if it has not run; with `skip_if_missing`, a nil function answers ok with
    // no values instead of failing.
    virtual call_result_t result(bool skip_if_missing);
    virtual call_result_t execute();

    lua_State* const L;
    int base;
};

// Runs `registration` once per state: the global `key` is set to this operation's marker.
void register_once(lua_State* L, const char* key, const std::function<void(lua_State*)>& registration);

} // namespace orvane::lua
