// The floor's time limit: stages fired as the turns spent on the floor reach their thresholds.
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_time.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace orvane;

namespace {

class FloorTime : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& texts = battle::bt_text_table().groups[battle::bt_text_message_group].texts;
        texts[234] = "first warning";
        texts[235] = "second warning";
        texts[236] = "last warning";
        use_thresholds({100, 200, 300});
        system().tw_turns = 7; // the turns counted before this floor
        seen = presentation.calls.size();
    }
    void TearDown() override
    {
        test::restore_fixture_config();
        battle::reset_bt_text();
        RuleTest::TearDown();
    }

    // btConfig 53 = the number of stages, 54 + 3 i = stage i's threshold.
    static void use_thresholds(const std::vector<std::int32_t>& thresholds)
    {
        std::map<std::int32_t, std::string> entries{{53, std::to_string(thresholds.size())}};
        for (std::size_t i = 0; i < thresholds.size(); ++i)
            entries[54 + 3 * std::int32_t(i)] = std::to_string(thresholds[i]);
        test::write_config_entries(entries);
    }

    // Checks with `elapsed` turns spent on the floor; answers the presentation calls it made,
    // without the command numbers.
    std::vector<std::string> check_at(std::uint32_t elapsed, bool catch_up = false)
    {
        system().ex_turns = system().tw_turns + elapsed;
        battle::check_floor_time(system(), catch_up);
        std::vector<std::string> made;
        for (; seen < presentation.calls.size(); ++seen) {
            const std::string& line = presentation.calls[seen];
            made.push_back(line.substr(line.find(' ') + 1));
        }
        return made;
    }

    static std::vector<std::string> fired(std::int32_t stage, const std::string& warning)
    {
        return {"log \"" + warning + "\"", "into second", "set_floor_time_stage " + std::to_string(stage) + " 0",
                "into second"};
    }

    std::size_t seen = 0;
};

TEST_F(FloorTime, EachStageFiresOnceWhenTheTurnsReachIt)
{
    const struct {
        std::uint32_t elapsed;
        std::vector<std::string> calls;
        std::int32_t stage;
        bool final;
    } steps[] = {
        {50, {}, -1, false},
        {150, fired(0, "first warning"), 0, false},
        {160, {}, 0, false},
        {199, {}, 0, false},
        {200, fired(1, "second warning"), 1, false},
        {250, {}, 1, false},
        {300, fired(2, "last warning"), 2, true},
        {1000, {}, 2, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(check_at(step.elapsed), step.calls) << step.elapsed;
        EXPECT_EQ(system().time_stage, step.stage) << step.elapsed;
        EXPECT_EQ(system().time_final, step.final) << step.elapsed;
        EXPECT_EQ(system().last_check_ex_turns, system().ex_turns) << step.elapsed;
    }
}

TEST_F(FloorTime, ACatchUpShowsTheHighestStageReachedWithoutItsLogLine)
{
    EXPECT_EQ(check_at(250, true), (std::vector<std::string>{"set_floor_time_stage 1 1", "into second"}));
    EXPECT_EQ(system().time_stage, 1);
    EXPECT_FALSE(system().time_final);
    EXPECT_EQ(check_at(260), std::vector<std::string>{});
    EXPECT_EQ(check_at(300), fired(2, "last warning"));
    EXPECT_TRUE(system().time_final);
}

TEST_F(FloorTime, FloorsWithoutALimit)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> thresholds;
        std::uint32_t floor_type;
    } cases[] = {
        {"no stages", {}, 0},
        {"a rest floor", {100, 200, 300}, battle::rest_floor},
        // The last stage's negative threshold counts as 0, which is not above the turns of the
        // last stage fired, so the walk from the last stage down stops at once.
        {"a negative threshold first", {100, -5}, 0},
    };
    for (const auto& c : cases) {
        use_thresholds(c.thresholds);
        system().floor_info->floor_word = battle::with_floor_type(0, c.floor_type);
        system().next_stage_turns = 0;
        system().time_base = 0;
        EXPECT_EQ(check_at(1000), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(system().time_stage, -1) << c.name;
        EXPECT_FALSE(system().time_final) << c.name;
        EXPECT_EQ(system().last_check_ex_turns, system().ex_turns) << c.name;
    }
}

TEST_F(FloorTime, ANegativeFirstThresholdLeavesTheLaterStagesToFire)
{
    use_thresholds({-5, 100});
    EXPECT_EQ(check_at(50), std::vector<std::string>{});
    EXPECT_EQ(system().next_stage_turns, 100u);
    EXPECT_EQ(check_at(100), fired(1, "second warning"));
    EXPECT_TRUE(system().time_final);
}

} // namespace
