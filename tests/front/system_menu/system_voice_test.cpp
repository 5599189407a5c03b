// The script's hooks of the system menus: a function of `system_voice` answers for an event;
// anything else counts as not handled, and the Lua stack is left as it was.
#include "front/system_menu/system_voice.h"

#include "script/script_fixture.h"

namespace orvane::test {
namespace {

using SystemVoice = ScriptFixture;

TEST_F(SystemVoice, OnlyAFunctionAnsweringTrueHandlesTheEvent)
{
    struct voice_case {
        const char* script;
        const char* event;
        bool handled;
    };
    const voice_case cases[] = {
        {"system_voice = nil", "pre_save", false},
        {"system_voice = 5", "pre_save", false},
        {"system_voice = {}", "pre_save", false},
        {"system_voice = {pre_save = 1}", "pre_save", false},
        {"system_voice = {pre_save = function() return false end}", "pre_save", false},
        {"system_voice = {pre_save = function() end}", "pre_save", false},
        {"system_voice = {pre_save = function() error('no voice') end}", "pre_save", false},
        {"system_voice = {pre_save = function() return true end}", "pre_save", true},
        {"system_voice = {pre_save = function() return true end}", "post_save", false},
        {"system_voice = {post_load = function() return 'x', false, true end}", "post_load", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        run(c.script);
        lua_pushinteger(L, 42);
        const int top = lua_gettop(L);
        EXPECT_EQ(front::run_system_voice(c.event, "se002"), c.handled);
        EXPECT_EQ(lua_gettop(L), top);
        lua_pop(L, 1);
    }
}

TEST_F(SystemVoice, AMissingTableAndAScriptErrorAreLogged)
{
    run("system_voice = nil");
    front::run_system_voice("pre_load", nullptr);
    EXPECT_NE(log_text().find("system_voice: no table for pre_load"), std::string::npos);

    run("system_voice = {pre_quit = function() error('broken voice') end}");
    front::run_system_voice("pre_quit", nullptr);
    EXPECT_NE(log_text().find("broken voice"), std::string::npos);
}

} // namespace
} // namespace orvane::test
