// The active stack of elites, the summon index and the scaled amounts.
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "data/party/valets.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"


using namespace orvane;

namespace {

class ScaledValues : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::reset_scaled_value_caches();
    }
    void TearDown() override
    {
        test::restore_fixture_config();
        battle::reset_scaled_value_caches();
        RuleTest::TearDown();
    }

    std::shared_ptr<battle::unit::enemy_unit_t> elite(double hp)
    {
        battle::spawn_request_t request;
        request.position = {1, 1};
        request.elite = true;
        request.no_actor = true;
        const auto unit = battle::spawn_units(system(), info::find_unitinf(2003), request).unit;
        unit->set_hp(hp, false);
        return unit;
    }

    info::difficultyinf_t difficulty_with(float factor)
    {
        info::difficultyinf_t row = *system().difficulty;
        row.factor = factor;
        return row;
    }
};

TEST_F(ScaledValues, PruningDropsDeadAndGoneElitesFromTheTop)
{
    const auto living = elite(1.0);
    const auto dead = elite(0.5);
    auto gone = elite(1.0);
    system().units.erase(std::uint32_t(gone->unit_id));
    gone.reset();
    ASSERT_EQ(system().active_stack.size(), 3u);
    EXPECT_TRUE(battle::prune_active_stack(system()));
    EXPECT_EQ(system().active_stack.size(), 1u);
    living->set_hp(0.0, false);
    EXPECT_FALSE(battle::prune_active_stack(system()));
    EXPECT_TRUE(system().active_stack.empty());
}

TEST_F(ScaledValues, DifficultyStageAndEliteFactors)
{
    test::write_config_entries({{52, "2.0"}, {56, "3.0"}, {59, "10.0"}, {7, "7"}, {49, "7"}});
    const auto row = difficulty_with(1.5f);
    system().difficulty = &row;
    struct case_t {
        const char* what;
        std::int32_t stage;
        std::int32_t base;
        bool elite;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"the example: 10.5 + 0.5", -1, 7, false, 11},
        {"elite factor", -1, 7, true, 21},
        {"stage 0", 0, 7, false, 32},
        {"stage 1 with the elite", 1, 7, true, 210},
        {"negative", -1, -3, false, -4},
    };
    for (const case_t& c : cases) {
        system().time_stage = c.stage;
        EXPECT_EQ(battle::scaled_value(system(), c.base, c.elite), c.expected) << c.what;
    }
    // A base beyond the int range is held within it.
    system().time_stage = 1;
    EXPECT_EQ(battle::scaled_value(system(), INT32_MAX, true), INT32_MAX);
    EXPECT_EQ(battle::scaled_value(system(), INT32_MIN, true), INT32_MIN);
}

TEST_F(ScaledValues, ConfigIdsAndTheEliteFactor)
{
    test::write_config_entries({{52, "2.0"}, {7, "7"}, {49, "7"}, {50, "7"}});
    const auto row = difficulty_with(1.0f);
    system().difficulty = &row;
    const auto living = elite(1.0);
    const auto dead = elite(0.0);
    EXPECT_EQ(battle::scaled_config(system(), 49), 7);
    EXPECT_EQ(battle::scaled_config(system(), 50), 7);
    EXPECT_EQ(system().active_stack.size(), 2u); // 49 and 50 do not prune
    EXPECT_EQ(battle::scaled_config(system(), 7), 14);
    EXPECT_EQ(system().active_stack.size(), 1u);
    EXPECT_EQ(battle::scaled_config(system(), 8), 2); // absent: 1, scaled
    EXPECT_EQ(battle::scaled_one(system()), 2);
    living->set_hp(0.0, false);
    EXPECT_EQ(battle::scaled_one(system()), 1);
}

TEST_F(ScaledValues, RunCachesReadTheirEntriesOnce)
{
    test::write_config_entries({{52, "2.0"}, {56, "3.0"}});
    const auto row = difficulty_with(1.0f);
    system().difficulty = &row;
    system().time_stage = 0;
    EXPECT_EQ(battle::scaled_value(system(), 1, true), 6);
    test::write_config_entries({{52, "5.0"}, {56, "4.0"}, {59, "1.0"}});
    EXPECT_EQ(battle::scaled_value(system(), 1, true), 6); // both kept
    system().time_stage = 1;
    EXPECT_EQ(battle::scaled_value(system(), 1, true), 2); // a new stage is read, btConfig 52 not
}

TEST_F(ScaledValues, TheSummonIndexIsBuiltAgainOnlyAfterAChange)
{
    const info::deviltry_index_t& first = battle::deviltry_index(system());
    EXPECT_EQ(first.key(), 0);
    EXPECT_EQ(&battle::deviltry_index(system()), &first);
    data::get_or_add_valet(20); // raises the change count
    const info::deviltry_index_t& second = battle::deviltry_index(system());
    EXPECT_EQ(second.key(), 1);
    // The same key after a change shares the index.
    info::note_summons_changed();
    EXPECT_EQ(&battle::deviltry_index(system()), &second);
}

} // namespace
