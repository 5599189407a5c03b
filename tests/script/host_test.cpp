#include "script/coroutine_resume.h"
#include "script/error_report.h"
#include "script/script_host.h"
#include "script_fixture.h"

using namespace orvane;
using orvane::test::ScriptFixture;

class LuaHost : public ScriptFixture {};

TEST_F(LuaHost, PrintWritesTabSeparatedValuesAndLineEnd)
{
    run("print()");
    EXPECT_EQ(log_text(), "\r\n");
    log_start();
    run("print(1, nil, 'a')");
    EXPECT_EQ(log_text(), "1\tnil\ta\r\n");
}

TEST_F(LuaHost, PrintWritesEvenWhileLoggingIsOff)
{
    log_enabled = 0;
    run("print('x')");
    log_enabled = 1;
    EXPECT_EQ(log_text(), "x\r\n");
}

TEST_F(LuaHost, CoroutineResume)
{
    run(R"(
        co = coroutine.create(function(a) local b = coroutine.yield(a + 1); return b * 2 end)
        ok1, v1 = coroutine_resume(co, 1)
        ok2, v2 = coroutine_resume(co, 5)
        ok3, v3 = coroutine_resume(co)
        me = coroutine.create(function() return coroutine_resume(me) end)
        ok4, inner_ok, inner_message = coroutine_resume(me)
        bad = coroutine.create(function() local secret = 42; error('boom') end)
        ok5, report = coroutine_resume(bad)
    )");
    auto global = [&](const char* name) {
        lua_getglobal(L, name);
        std::string text = lua_isboolean(L, -1) ? (lua_toboolean(L, -1) ? "true" : "false")
                                                : (lua_tostring(L, -1) ? lua_tostring(L, -1) : "nil");
        lua_pop(L, 1);
        return text;
    };
    EXPECT_EQ(global("ok1"), "true");
    EXPECT_EQ(global("v1"), "2");
    EXPECT_EQ(global("v2"), "10");
    EXPECT_EQ(global("ok3"), "false");
    EXPECT_EQ(global("v3"), "cannot resume dead coroutine");
    EXPECT_EQ(global("inner_ok"), "false");
    EXPECT_EQ(global("inner_message"), "cannot resume running coroutine");
    EXPECT_EQ(global("ok5"), "false");
    std::string report = global("report");
    EXPECT_NE(report.find("boom\r\n-- Lua call stack\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("secret=42"), std::string::npos) << report;
}

TEST_F(LuaHost, FormatsValuesAsTheDumpShowsThem)
{
    struct Case {
        const char* source;
        const char* expected;
    } cases[] = {
        {"return {10, 20, [5] = 1}", "{10,20, 5=1}"},
        {"return {}", "{}"},
        {"return {name = 'x'}", "{\"name\"=\"x\"}"},
        {"return {{1}}", "{{1, }, }"},
        {"return 'text'", "\"text\""},
        {"return 1.5", "1.5"},
        {"return 1/3", "0.333333"},
        {"return true", "true"},
        {"return nil", "nil"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(luaL_dostring(L, c.source), 0);
        EXPECT_EQ(script::FormatLuaValue(L, -1, true, true), c.expected) << c.source;
        lua_settop(L, 0);
    }
    // A table that holds itself does not send the formatter round for ever.
    ASSERT_EQ(luaL_dostring(L, "local t = {}; t.me = t; return t"), 0);
    EXPECT_NE(script::FormatLuaValue(L, -1, true, true).find("\"me\"={"), std::string::npos);
    lua_settop(L, 0);
}

TEST_F(LuaHost, NormalizesPathSeparators)
{
    EXPECT_EQ(script::NormalizePathSeparators("a/b/\\c\\d"), "a\\b\\c\\d");
}

TEST_F(LuaHost, CallLuaFunctionPassesArgumentsAndResults)
{
    run("function add(a, b) return a + b, tostring(a) .. 'x', a > b end");
    script::lua_args_t arguments;
    arguments.push_number(2);
    arguments.push_number(1);
    script::lua_args_t results;
    ASSERT_TRUE(script::CallLuaFunction("add", &results, 3, &arguments));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].number, 3);
    EXPECT_EQ(results[1].text, "2x");
    EXPECT_EQ(results[2].kind, LUA_TBOOLEAN);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaHost, MissingFunctionIsLogged)
{
    EXPECT_FALSE(script::CallLuaFunction("nowhere"));
    EXPECT_EQ(log_text(), "script\\LuaScript : calling function<nowhere> : the function not found.\r\n");
    EXPECT_EQ(script::error_count, 1);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaHost, RuntimeErrorLogsReportWithCallStack)
{
    run("function inner(n) local _hidden = 1; local count = n; error('went wrong') end\n"
        "function outer() inner(3) end");
    EXPECT_FALSE(script::CallLuaFunction("outer"));
    std::string log = log_text();
    EXPECT_EQ(log.rfind("script\\LuaScript : calling function<outer> : SCRIPT RUNTIME ERROR : ", 0), 0u) << log;
    EXPECT_NE(log.find("went wrong\r\n-- Lua call stack\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" inner() n=3 count=3"), std::string::npos) << log;
    EXPECT_EQ(log.find(" _hidden="), std::string::npos) << log;
    EXPECT_NE(log.find("\"(2):\r\n--\r\n"), std::string::npos) << log; // outer, called from C: no name
    EXPECT_NE(log.find("\r\n--\r\n"), std::string::npos) << log;
    EXPECT_EQ(script::error_count, 1);
}

TEST_F(LuaHost, ErrorValueThatIsNotTextReportsUnknownError)
{
    run("function fails() error({}) end");
    EXPECT_FALSE(script::CallLuaFunction("fails"));
    EXPECT_NE(log_text().find("SCRIPT RUNTIME ERROR : unknown error\r\n"), std::string::npos);
}

TEST_F(LuaHost, NestedReportedErrorFailsTheOuterCall)
{
    // The inner call reports its error; the outer function itself succeeds.
    lua_register(L, "call_missing", [](lua_State*) {
        script::CallLuaFunction("missing_function");
        return 0;
    });
    run("function outer() call_missing() end");
    EXPECT_FALSE(script::CallLuaFunction("outer"));
}

// Names are kept between calls: each call still reaches the function now defined under its own
// name, with more names than are kept, after a function is redefined and in a state made anew.
TEST_F(LuaHost, RepeatedCallsReachTheFunctionOfTheirName)
{
    const std::string names[] = {"one", "two", "three", "four", "five", "six"};
    auto define = [&](const std::string& suffix) {
        for (const auto& name : names)
            run("function " + name + "() return '" + name + suffix + "' end");
    };
    auto expect_each_answers = [&](const std::string& suffix) {
        for (int round = 0; round < 2; ++round) {
            for (const auto& name : names) {
                // The name as the front of a longer text: only the view's own characters count.
                const std::string longer = name + "_and_more";
                script::lua_args_t results;
                ASSERT_TRUE(script::CallLuaFunction(std::string_view(longer).substr(0, name.size()), &results, 1));
                EXPECT_EQ(results[0].text, name + suffix);
            }
        }
    };
    define("");
    expect_each_answers("");
    define(" again");
    expect_each_answers(" again");

    ASSERT_TRUE(script::CreateLuaState());
    L = script::script_host()->state;
    define(" anew");
    expect_each_answers(" anew");
    run("function fails() error('went wrong') end");
    EXPECT_FALSE(script::CallLuaFunction("fails"));
    EXPECT_FALSE(script::CallLuaFunction("fails"));
    EXPECT_NE(log_text().find("went wrong\r\n-- Lua call stack\r\n"), std::string::npos);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaHost, ResetForgetsStateAndStack)
{
    run("x = 1");
    script::ResetScriptHost();
    EXPECT_EQ(script::script_host()->state, nullptr);
    EXPECT_FALSE(script::CallLuaFunction("print"));
    ASSERT_TRUE(script::CreateLuaState());
    lua_State* fresh = script::script_host()->state;
    lua_getglobal(fresh, "x");
    EXPECT_TRUE(lua_isnil(fresh, -1));
    lua_pop(fresh, 1);
}
