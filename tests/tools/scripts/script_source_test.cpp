#include "scripts/script_source.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// A bare Lua state with a compiled script loaded, calling the three functions as the host does.
class compiled_script {
public:
    compiled_script(const std::string& source, const std::string& name) : L_(luaL_newstate(), lua_close)
    {
        luaL_openlibs(L_.get());
        const std::string text = tools::compile_script(source, name, name);
        if (luaL_loadbuffer(L_.get(), text.data(), text.size(), name.c_str()) != 0 || lua_pcall(L_.get(), 0, 0, 0) != 0)
            throw std::runtime_error(lua_tostring(L_.get(), -1));
    }

    // The results of "_<id>_<function>_"(label) as text; "nil" for nil, "error: ..." for an error.
    std::vector<std::string> call(const std::string& function, const std::string& label)
    {
        lua_State* L = L_.get();
        lua_settop(L, 0);
        lua_getglobal(L, function.c_str());
        lua_pushstring(L, label.c_str());
        if (lua_pcall(L, 1, LUA_MULTRET, 0) != 0)
            return {std::string("error: ") + lua_tostring(L, -1)};
        std::vector<std::string> results;
        for (int i = 1; i <= lua_gettop(L); ++i)
            results.push_back(lua_isnil(L, i) ? "nil" : lua_isboolean(L, i) ? (lua_toboolean(L, i) ? "true" : "false")
                                                                             : lua_tostring(L, i));
        return results;
    }

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> L_;
};

using results = std::vector<std::string>;

TEST(ScriptSource, LabelsRunFrameByFrameAndHandTheirCodeToTheHost)
{
    compiled_script script(R"(
label "top" (function()
  coroutine.yield()
  coroutine.yield("c", "other", "start")
  return "j", nil, "second"
end)
label "second" (function() end)
)",
                           "my-script.lua");
    EXPECT_EQ(script.call("_my_script_exist_", "top"), results{"true"});
    EXPECT_EQ(script.call("_my_script_exist_", "third"), results{"false"});
    EXPECT_EQ(script.call("_my_script_jump_", "top"), results{});
    EXPECT_EQ(script.call("_my_script_loop_", "top"), (results{"nil", "nil", "nil"})); // next frame
    EXPECT_EQ(script.call("_my_script_loop_", "top"), (results{"c", "other", "start"}));
    EXPECT_EQ(script.call("_my_script_loop_", "top"), (results{"j", "nil", "second"}));
    // Ended: whatever comes next returns to the caller.
    EXPECT_EQ(script.call("_my_script_loop_", "top"), results{"r"});
    EXPECT_EQ(script.call("_my_script_jump_", "second"), results{});
    EXPECT_EQ(script.call("_my_script_loop_", "second"), (results{"r", "nil", "nil"}));
}

// The dungeon calls a label of its floor script while the script waits for the floor to end:
// once that label returns, the waiting label goes on where it stopped.
TEST(ScriptSource, ALabelCalledWhileAnotherWaitsLeavesTheWaitingOneWhereItStopped)
{
    compiled_script script(R"(
label "top" (function()
  coroutine.yield()
  return "j", nil, "after"
end)
label "event" (function()
  coroutine.yield()
  return "r"
end)
)",
                           "floor.lua");
    script.call("_floor_jump_", "top");
    EXPECT_EQ(script.call("_floor_loop_", "top"), (results{"nil", "nil", "nil"}));
    script.call("_floor_jump_", "event");
    EXPECT_EQ(script.call("_floor_loop_", "event"), (results{"nil", "nil", "nil"}));
    EXPECT_EQ(script.call("_floor_loop_", "event"), (results{"r", "nil", "nil"}));
    EXPECT_EQ(script.call("_floor_loop_", "top"), (results{"j", "nil", "after"}));
    // Called again, a label starts over.
    script.call("_floor_jump_", "event");
    script.call("_floor_jump_", "event");
    EXPECT_EQ(script.call("_floor_loop_", "event"), (results{"nil", "nil", "nil"}));
    EXPECT_EQ(script.call("_floor_loop_", "event"), (results{"r", "nil", "nil"}));
    EXPECT_EQ(script.call("_floor_loop_", "event"), results{"r"});
}

TEST(ScriptSource, ErrorsKeepTheSourceLines)
{
    compiled_script script("label \"top\" (function()\n  local x = nil\n  return x.field\nend)\n", "errors.lua");
    EXPECT_EQ(script.call("_errors_jump_", "nowhere")[0].rfind("error: ", 0), 0u);
    script.call("_errors_jump_", "top");
    const auto failed = script.call("_errors_loop_", "top");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("errors.lua\"]:3:"), std::string::npos) << failed[0];
    // The broken label is dropped: the next frame returns.
    EXPECT_EQ(script.call("_errors_loop_", "top"), results{"r"});
}

TEST(ScriptSource, GlobalFunctionsStayGlobal)
{
    compiled_script script("function reload() return 7 end\n", "_global.lua");
    EXPECT_EQ(script.call("reload", ""), results{"7"});
    EXPECT_EQ(script.call("__global_exist_", "top"), results{"false"});
}

TEST(ScriptSource, SyntaxErrorNamesItsLine)
{
    try {
        tools::compile_script("label \"top\" (function()\n\n  if then\nend)\n", "bad.lua", "data/bad.lua");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("data/bad.lua(3): error: ", 0), 0u) << error.what();
    }
}

} // namespace

namespace {

// What the label "top" of a one-label script returns, as the script's bytes.
std::string returned_by(const std::string& body)
{
    compiled_script script("label \"top\" (function()\n" + body + "\nend)\n", "texts.lua");
    script.call("_texts_jump_", "top");
    return script.call("_texts_loop_", "top").at(0);
}

TEST(ScriptSource, TextsBecomeCodePage932WhereverTheyStand)
{
    // "表" is 0x95 0x5C in code page 932: its second byte must not start an escape in a quoted
    // string; long strings and comments take the bytes as they are.
    const struct {
        const char* body;
        std::string bytes;
    } cases[] = {
        {"return \"アオイ\"", "\x83\x41\x83\x49\x83\x43"},
        {"return '表1'", "\x95\x5C" "1"},
        {"return \"表\\n表\"", "\x95\x5C\n\x95\x5C"},
        {"return [[表\\]]", "\x95\x5C\\"},
        {"return [==[表]]表]==]", "\x95\x5C]]\x95\x5C"},
        {"-- 表 \"\n return \"表\"", "\x95\x5C"},
        {"--[[ 表 \" ]] return \"表\"", "\x95\x5C"},
        {"return \"a\\\"表\"", "a\"\x95\x5C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(returned_by(c.body), c.bytes) << c.body;
}

TEST(ScriptSource, ATextTheCodePageCannotHoldNamesItsLine)
{
    try {
        tools::compile_script("label \"top\" (function()\n  return \"表\", \"\xF0\x9F\x98\x80\"\nend)\n", "emoji.lua",
                              "data/emoji.lua");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "data/emoji.lua(2): error: text that code page 932 cannot hold");
    }
}

} // namespace
