#include "adv/scenario/game_start.h"
#include "adv/scenario/scenario_script_path.h"

#include "core/has_adv.h"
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

// A mode's scenario part, as the engine core keeps one.
class mode_part_t : public core::has_adv_t {
public:
    bool has_queued_calls() const override { return false; }
    bool run_queued_calls() override { return false; }
};

TEST_F(ScenarioScriptPath, IsWhatAModesScenarioPartNamesOnceTheScenarioAnswers)
{
    write_script("main", "-- scene\n");
    write_script("battle_test", "-- test\n");
    script::script_host()->stack = {entry("main"), entry("battle_test")};
    const mode_part_t mode;
    core::has_adv_t::install_script_path(nullptr);
    EXPECT_EQ(mode.script_path(), "");
    adv::install_scenario_port();
    EXPECT_EQ(mode.script_path(), script::script_file_path("main"));
}

} // namespace
