#include "data/fixture_data.h"
#include "data/party/valets.h"
#include "data/rules/amount_rule.h"
#include "data/rules/derived_passives.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace orvane;
using namespace orvane::data;

namespace {

class StatBlocks : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

} // namespace

// Unit 40: coefficients 100, 10, 20, 30 on growth row 1 (0 % at level 1 rising to 100 % at 10).
TEST_F(StatBlocks, BlockAtLevelFollowsTheGrowthCurve)
{
    const info::unitinf_t& row = *info::find_unitinf(40);
    const stat_block_t at4 = stat_block_at_level(row, 4);
    EXPECT_NEAR(at4[0], 100.0 / 3, 1e-9);
    EXPECT_NEAR(at4[3], 10.0, 1e-9);
    EXPECT_EQ(stat_block_at_level(row, 10), (stat_block_t{100.0, 10.0, 20.0, 30.0}));
    EXPECT_EQ(stat_block_at_level(*info::find_unitinf(20), 6), stat_block_t{}); // no growth row
}

TEST_F(StatBlocks, ParameterBonusesOfKindOne)
{
    // Race 10's kind-1 row: parameter 0 gets 0.5 x base + 5.
    shared_derived_map_t slot;
    derive_race_passives(slot, *info::find_unitinf(10), {}, false);
    const stat_block_t base{40.0, 1.0, 2.0, 3.0};
    const stat_block_t bonus = passive_bonuses(base, slot.get(), nullptr, nullptr);
    EXPECT_EQ(bonus, (stat_block_t{25.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(passive_bonuses(base, nullptr, nullptr, nullptr), stat_block_t{});
}

// Master entry skill 1000 doubles parameter 2; youkon lines of slot 1 add 2 and 3 to parameter 1.
TEST_F(StatBlocks, PassiveStatsOfEntriesAndYoukonLines)
{
    const info::unitinf_t& row = *info::find_unitinf(10);
    const info::master_entry_t entry{1000, 1, 5, 0};
    const info::master_entry_t* entries[] = {&entry, nullptr};
    const stat_block_t stats{10.0, 10.0, 10.0, 10.0};
    EXPECT_EQ(add_passive_stats(stats, row, entries), (stat_block_t{10.0, 10.0, 20.0, 10.0}));

    get_or_add_valet(10);
    add_valet_youkon(10, 1, 1);
    EXPECT_EQ(add_passive_stats(stats, row, {}), (stat_block_t{10.0, 12.0, 10.0, 10.0}));
    add_valet_youkon(10, 1, 1);
    EXPECT_EQ(add_passive_stats(stats, row, entries), (stat_block_t{10.0, 15.0, 20.0, 10.0}));
}

TEST_F(StatBlocks, AmountRules)
{
    struct case_t {
        amount_rule_t rule;
        std::int32_t level;
        std::int32_t amount;
    };
    const case_t cases[] = {
        {{0, 30, 0.0f}, 5, 30},   {{0, 0, 0.0f}, 5, 1},     {{0, -4, 0.0f}, 5, 1},
        {{1, 0, 2.5f}, 3, 8},     {{1, 0, 0.1f}, 1, 1},     {{1, 0, -1.0f}, 9, 1},
        {{1, 0, 1e30f}, 9, INT_MAX}, {{2, 30, 1.0f}, 5, 0}, {{-1, 30, 1.0f}, 5, 0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(c.rule.evaluate(c.level), c.amount) << c.rule.mode << " " << c.rule.factor;

    info::skillinf_t row{};
    const std::int32_t mode = 1, fixed = 7;
    const float factor = 1.5f;
    std::memcpy(reinterpret_cast<char*>(&row) + 32, &mode, 4);
    std::memcpy(reinterpret_cast<char*>(&row) + 36, &fixed, 4);
    std::memcpy(reinterpret_cast<char*>(&row) + 52, &factor, 4);
    const amount_rule_t rule = amount_rule_t::from_row(row);
    EXPECT_EQ(rule.mode, 1);
    EXPECT_EQ(rule.fixed_amount, 7);
    EXPECT_EQ(rule.evaluate(4), 6);
}
