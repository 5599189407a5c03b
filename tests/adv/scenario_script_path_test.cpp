#include "adv/scenario_script_path.h"

#include "script/script_files.h"
#include "script/script_fixture.h"

using namespace orvane;

namespace {

using ScenarioScriptPath = test::ScriptFixture;

script::ScriptStackEntry entry(const std::string& base_name)
{
    return {script::script_file_path(base_name), base_name, "top", base_name};
}

TEST_F(ScenarioScriptPath, TheTopmostScriptThatIsNotATestScript)
{
    write_script("main", "-- scene\n");
    write_script("battle_test", "-- test\n");
    write_script("Test", "-- test\n");
    script::ScriptHost& host = *script::script_host();
    host.stack = {entry("main"), entry("battle_test"), entry("Test")};
    const std::string expected = script::script_file_path("main");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(adv::ScenarioScriptPath(), expected);
    host.stack = {entry("battle_test")};
    EXPECT_EQ(adv::ScenarioScriptPath(), "");
    host.stack.clear();
    EXPECT_EQ(adv::ScenarioScriptPath(), "");
}

} // namespace
