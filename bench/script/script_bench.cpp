// A script label that calls a host function a million times, through the program's script host
// (its state, its libraries, CallLuaFunction with the message handler), against the same loop
// in a bare Lua state with a trivial C function: the ratio is the host's overhead. And the call
// itself: CallLuaFunction of an empty label against a bare pcall of it.
#include "script/script_host.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace {

constexpr char loop_source[] =
    "function label_loop() local n = 0; for i = 1, 1000000 do n = n + host_function(i) end; return n end";
constexpr char empty_source[] = "function label_empty() end";

int host_function(lua_State* L)
{
    lua_pushnumber(L, lua_tonumber(L, 1) > 0 ? 1 : 0);
    return 1;
}

void through_the_script_host(benchmark::State& state)
{
    orvane::script::CreateLuaState();
    lua_State* L = orvane::script::script_host()->state;
    lua_register(L, "host_function", host_function);
    luaL_dostring(L, loop_source);
    for (auto _ : state) {
        orvane::script::lua_args_t result;
        orvane::script::CallLuaFunction("label_loop", &result, 1);
        benchmark::DoNotOptimize(result);
    }
    orvane::script::ShutdownScriptEngine();
}

void plain_lua_state(benchmark::State& state)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_register(L, "host_function", host_function);
    luaL_dostring(L, loop_source);
    for (auto _ : state) {
        lua_getglobal(L, "label_loop");
        lua_pcall(L, 0, 1, 0);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    lua_close(L);
}

void empty_label_through_the_host(benchmark::State& state)
{
    orvane::script::CreateLuaState();
    luaL_dostring(orvane::script::script_host()->state, empty_source);
    for (auto _ : state)
        benchmark::DoNotOptimize(orvane::script::CallLuaFunction("label_empty"));
    orvane::script::ShutdownScriptEngine();
}

void empty_label_bare_pcall(benchmark::State& state)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_dostring(L, empty_source);
    for (auto _ : state) {
        lua_getglobal(L, "label_empty");
        benchmark::DoNotOptimize(lua_pcall(L, 0, 0, 0));
    }
    lua_close(L);
}

} // namespace

BENCHMARK(through_the_script_host)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_lua_state)->Unit(benchmark::kMillisecond);
BENCHMARK(empty_label_through_the_host);
BENCHMARK(empty_label_bare_pcall);
