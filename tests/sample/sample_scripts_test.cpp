// The sample game's scripts against the script host they run in.
#include "battle/bindings/battle_globals.h"
#include "datatool/commands.h"
#include "effect/stage/effect_stage.h"
#include "foundation/pak/pak_archive.h"
#include "platform/text/cp932.h"
#include "sample/script_calls.h"
#include "script/global_utilities.h"
#include "script/script_host.h"
#include "script/script_system.h"
#include "scripts/script_source.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <sstream>

using namespace orvane;

namespace {

namespace fs = std::filesystem;

TEST(ScriptCalls, CallsOfGlobalsAreFoundAndOwnNamesLeftOut)
{
    const struct {
        const char* source;
        std::set<std::string> calls;
    } cases[] = {
        {"_text(\"a\") print 'b' setup{1}", {"_text", "print", "setup"}},
        {"coroutine.yield() string.format('%d', 1) obj:method() a.b = 1", {"coroutine", "string", "obj"}},
        {"local function helper() end helper() function own(x) x() end own(1)", {}},
        {"for i, f in ipairs(list) do f(i) end", {"ipairs"}},
        {"-- call() in a comment\n--[[ and() ]] s = \"in() a string\" t = [[long()]]", {}},
        {"if ok then return end value = a.b", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::called_globals(c.source), c.calls) << c.source;
}

class SampleScripts : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& command : tools::commands()) {
            if (command.name == "build-game") {
                const std::string args[] = {ORVANE_SAMPLE_DATA, game_.path().string()};
                const std::vector<std::string_view> views{args[0], args[1]};
                std::ostringstream out, errors;
                ASSERT_EQ(command.run(views, out, errors), 0) << errors.str();
            }
        }
        unmount_pak_archives();
        for (const auto& entry : fs::directory_iterator(game_.path())) {
            if (entry.path().extension() == ".pak") {
                ASSERT_TRUE(open_pak_archive(platform::text::utf8_to_utf16(entry.path().string()), nullptr));
            }
        }
        // The program's host: with the dungeon's functions on the globals, and the test
        // equipment's that a recorded run (every end-to-end suite's) adds.
        script::register_battle_globals = battle::register_battle_globals;
        script::register_test_globals = effect::register_effect_stage_functions;
        ASSERT_TRUE(script::init_script_system());
    }

    void TearDown() override
    {
        script::ShutdownScriptEngine();
        script::register_battle_globals = nullptr;
        script::register_test_globals = nullptr;
        unmount_pak_archives();
    }

    test::temp_folder game_;
};

// A script as the program gets it: the end-to-end suites' entry scripts and their parts of the
// global script are packed with the shared check lines before them.
std::string packed_source(const fs::path& file)
{
    const fs::path suites(ORVANE_E2E_SUITES);
    const bool with_checks = (file.filename() == "start.lua" || file.filename() == "_global.lua") &&
                             file.parent_path().filename() == "script" &&
                             file.parent_path().parent_path().parent_path() == suites;
    return (with_checks ? test::read_file_bytes(suites / "checks.lua") : std::string()) + test::read_file_bytes(file);
}

// The sample game's scripts and the end-to-end suites' test scripts, which run in the same host.
TEST_F(SampleScripts, EveryFunctionTheScriptsCallExistsInTheHost)
{
    lua_State* L = script::script_host()->state;
    std::string missing;
    int scripts = 0;
    for (const char* folder : {ORVANE_SAMPLE_DATA, ORVANE_E2E_SUITES}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".lua")
                continue;
            ++scripts;
            const std::string source = packed_source(entry.path());
            const std::string compiled =
                tools::compile_script(source, entry.path().filename().string(), entry.path().string());
            for (const auto& name : test::called_globals(compiled)) {
                lua_getglobal(L, name.c_str());
                if (lua_isnil(L, -1))
                    missing += fs::relative(entry.path(), folder).string() + ": " + name + "\n";
                lua_pop(L, 1);
            }
        }
    }
    EXPECT_GT(scripts, 2);
    EXPECT_EQ(missing, "") << "functions the scripts call that the script host does not have";
}

} // namespace
