#include "core/lua_glue.h"

#include <gtest/gtest.h>

using namespace orvane::lua;

namespace {

class counted_object_t : public shared_object_t {
public:
    void add_lua_methods(lua_State* L, lua_stack_index metatable, lua_stack_index methods, int userdata) override
    {
        ++method_registrations;
        // Absolute indices: the metatable sits right above the userdata, "__index" above it.
        EXPECT_EQ(metatable.index, userdata + 1);
        EXPECT_EQ(methods.index, userdata + 2);
        lua_pushcfunction(L, [](lua_State* state) {
            lua_pushnumber(state, 42);
            return 1;
        });
        lua_setfield(L, methods.index, "answer");
    }
    int method_registrations = 0;
};

class LuaGlue : public testing::Test {
protected:
    void SetUp() override { L = luaL_newstate(); luaL_openlibs(L); }
    void TearDown() override
    {
        if (L)
            lua_close(L);
    }
    lua_State* L = nullptr;
};

} // namespace

TEST_F(LuaGlue, StackIndexKeepsPositionsAbsolute)
{
    lua_pushnil(L);
    lua_pushnil(L);
    EXPECT_EQ(lua_stack_index(L, -1).index, 2);
    EXPECT_EQ(lua_stack_index(L, -2).index, 1);
    EXPECT_EQ(lua_stack_index(L, 5).index, 5);
    EXPECT_EQ(lua_stack_index(L, LUA_GLOBALSINDEX).index, LUA_GLOBALSINDEX);
    lua_stack_index(L, 1).restore();
    EXPECT_EQ(lua_gettop(L), 1);
}

TEST_F(LuaGlue, SharedObjectsShareOneMetatableAndReleaseTheirReferences)
{
    auto object = std::make_shared<counted_object_t>();
    std::weak_ptr<counted_object_t> weak = object;
    lua_push_shared(weak, L);
    lua_setglobal(L, "a");
    lua_push_shared(weak, L);
    lua_setglobal(L, "b");
    EXPECT_EQ(object->method_registrations, 1);
    EXPECT_EQ(object.use_count(), 3);
    ASSERT_EQ(luaL_dostring(L, "assert(getmetatable(a) == getmetatable(b)); return a:answer()"), 0);
    EXPECT_EQ(lua_tonumber(L, -1), 42);
    lua_settop(L, 0);

    ASSERT_EQ(luaL_dostring(L, "a = nil; b = nil; collectgarbage()"), 0);
    EXPECT_EQ(object.use_count(), 1);
}

TEST_F(LuaGlue, ExpiredObjectPushesNil)
{
    std::weak_ptr<counted_object_t> gone;
    lua_push_shared(gone, L);
    EXPECT_TRUE(lua_isnil(L, -1));
}

TEST_F(LuaGlue, CallPassesArgumentsAndKeepsAllResults)
{
    ASSERT_EQ(luaL_dostring(L, "function pair(a, b) return a + b, a * b end"), 0);
    lua_pushstring(L, "below");
    call_t call(L);
    lua_getglobal(L, "pair");
    lua_pushnumber(L, 3);
    lua_pushnumber(L, 4);
    call_result_t result = call.result(false);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.base, 1);
    ASSERT_EQ(result.count, 2);
    EXPECT_EQ(lua_tonumber(L, 2), 7);
    EXPECT_EQ(lua_tonumber(L, 3), 12);
}

TEST_F(LuaGlue, MissingFunctionIsSkippedOrFails)
{
    {
        call_t call(L);
        lua_getglobal(L, "absent");
        call_result_t result = call.result(true);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.count, 0);
        EXPECT_EQ(lua_gettop(L), 0);
    }
    call_t call(L);
    lua_getglobal(L, "absent");
    EXPECT_FALSE(call.result(false).ok);
}

TEST_F(LuaGlue, ErrorsCarryTheHandlersReport)
{
    message_handler = [](lua_State* state) {
        lua_pushstring(state, "handled");
        return 1;
    };
    ASSERT_EQ(luaL_dostring(L, "function fails() error('x') end"), 0);
    call_t call(L);
    lua_getglobal(L, "fails");
    call_result_t result = call.execute();
    message_handler = nullptr;
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.count, 1);
    EXPECT_STREQ(lua_tostring(L, -1), "handled");
}

TEST_F(LuaGlue, UnrunCallRestoresTheStack)
{
    lua_pushnil(L);
    {
        call_t call(L);
        lua_getglobal(L, "print");
        lua_pushnumber(L, 1);
    }
    EXPECT_EQ(lua_gettop(L), 1);
}

TEST_F(LuaGlue, RegisterOnceRunsOncePerState)
{
    int runs = 0;
    auto registration = [&](lua_State*) { ++runs; };
    register_once(L, "_registered", registration);
    register_once(L, "_registered", registration);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_THROW(register_once(L, "_other", {}), std::bad_function_call);
    register_once(nullptr, "_registered", registration);
    EXPECT_EQ(runs, 1);
}
