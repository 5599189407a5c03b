// A computer-controlled unit's skill choice: the order it tries its skills in, the thinning by
// weight, the last skill and the skill sets, the gates, the opening skill, a blind unit, and a
// seeded choice that replays with the unit's random states left where they were.
#include "battle/logic/range_fixture.h"

#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/choices/ai_candidates.h"
#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/placement_rows.h"
#include "battle/logic/skill_candidates.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::choice_streams_t;
using battle::logic::skill_candidate_t;
using generator_t = Xorshift::xorshift_t<64>;

constexpr std::int32_t three_skills = 2091;
constexpr std::int32_t skill_set_first = 2092;
constexpr std::int32_t missing_skill = 2094;
constexpr std::int32_t strike = 0x13007130;
constexpr std::int32_t second_strike = 0x13007131;
constexpr std::int32_t spell = 0x13007134;

class AiSkillChoice : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        use_ranges(R"({"1": {"1": [0, [0,-1], [1,-1]]}})");
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
    }
    // The enemy 'e' of the row, facing north toward the player above it unless moved.
    void draw(std::int32_t race, const std::vector<std::string>& map = {"#####", "#.p.#", "#.e.#", "#####"})
    {
        legend.units['e'] = {.race = race, .side = 0x100, .facing = 0, .seed = 0x1234567};
        floor = build_fixture_floor(system(), map, legend);
    }
    battle::unit::unit_t& enemy() { return floor.unit('e'); }
    std::int32_t choose(bool blind = false, std::int32_t minimum = 3)
    {
        return battle::logic::try_skill_action(orders, nullptr, enemy(), &floor.unit('p'), 0,
                                               battle::logic::free_locator(), blind, minimum);
    }
    legend_t legend;
    fixture_floor_t floor;
    battle::logic::order_list_t orders;
};

TEST_F(AiSkillChoice, TheOrderModeComesFromTheHighWordOfTheSecondStream)
{
    draw(three_skills);
    const std::vector<std::int32_t> listed{strike, second_strike, spell};
    for (std::uint32_t turn = 0; turn < 12; ++turn) {
        generator_t state(0x9E3779B97F4A7C15ull * (turn + 1));
        const std::uint32_t mode = state.words[1] & 3;
        choice_streams_t streams{state, {}};
        auto list = candidate_list({{strike, 100}, {second_strike, 50}, {spell, 30}});
        battle::logic::order_candidates(enemy(), list, 2, streams);

        std::vector<std::int32_t> expected = listed;
        generator_t copy = state;
        if (mode == 2)
            std::reverse(expected.begin(), expected.end());
        else if (mode != 0)
            shuffle_forward(copy, std::span(expected));
        EXPECT_EQ(candidate_ids(list), expected) << "turn " << turn << " mode " << mode;
        EXPECT_EQ(streams.order.value(), copy.value()) << turn;
    }
    // One entry stays where it is, whatever the mode.
    for (std::uint32_t mode = 0; mode < 4; ++mode) {
        generator_t state(77);
        state.words[1] = (state.words[1] & ~3u) | mode;
        choice_streams_t streams{state, {}};
        auto one = candidate_list({{spell, 30}});
        battle::logic::order_candidates(enemy(), one, 2, streams);
        EXPECT_EQ(candidate_ids(one), (std::vector{spell})) << mode;
    }
}

TEST_F(AiSkillChoice, TheLastSkillIsLeftOutFromTheCandidateMinimumUp)
{
    draw(three_skills);
    struct case_t {
        std::size_t listed;
        bool left_out;
    };
    for (const case_t c : {case_t{3, true}, {2, false}}) {
        enemy().ai().counter_b = second_strike;
        generator_t state(5);
        state.words[1] &= ~3u; // list order
        choice_streams_t streams{state, {}};
        auto list = candidate_list({{strike, 100}, {second_strike, 50}, {spell, 30}});
        list.resize(c.listed);
        battle::logic::order_candidates(enemy(), list, 3, streams);
        const std::vector<std::int32_t> left = candidate_ids(list);
        const bool kept = std::ranges::find(left, second_strike) != left.end();
        EXPECT_EQ(kept, !c.left_out) << c.listed;
        generator_t copy = state;
        const bool cleared = c.left_out && random_chance(copy, 0.2);
        EXPECT_EQ(enemy().ai().counter_b, cleared ? 0 : second_strike) << c.listed;
        EXPECT_EQ(streams.order.value(), copy.value()) << c.listed;
    }
}

TEST_F(AiSkillChoice, WeightlessSkillsGoUnlessTheMinimumIsTwoOrTheirRowKeepsThem)
{
    draw(three_skills);
    info::skillinf_t kept_row = *info::find_skillinf_by_key(spell);
    kept_row.flags[0x54 - 0x50] |= 0x80;
    for (const std::int32_t minimum : {2, 3}) {
        generator_t state(5);
        state.words[1] &= ~3u;
        choice_streams_t streams{state, {}};
        auto list = candidate_list({{strike, 0}, {second_strike, -5}, {spell, 0}});
        list[2].row = &kept_row;
        battle::logic::order_candidates(enemy(), list, minimum, streams);
        EXPECT_EQ(candidate_ids(list), minimum == 2 ? (std::vector{strike, second_strike, spell}) : std::vector{spell}) << minimum;
    }
}

TEST_F(AiSkillChoice, ASkillSetWithFourEmptySlotsLeavesTheCandidates)
{
    draw(skill_set_first);
    choice_streams_t streams{enemy().ai().random_2, enemy().ai().random_3};
    const auto prepared = battle::logic::prepare_candidates(enemy(), &floor.unit('p'), battle::logic::free_locator(), streams);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(candidate_ids(prepared->candidates), (std::vector{strike}));
}

TEST_F(AiSkillChoice, TheOpeningSkillIsForcedOnlyWhileTheEnemyTurnCounterIsAtMostOne)
{
    draw(three_skills);
    give_passive(enemy(), 0x2C00710D);
    for (const std::uint32_t turns : {0u, 1u, 2u}) {
        system().en_turns = turns;
        choice_streams_t streams{enemy().ai().random_2, enemy().ai().random_3};
        const auto prepared =
            battle::logic::prepare_candidates(enemy(), &floor.unit('p'), battle::logic::free_locator(), streams);
        ASSERT_TRUE(prepared);
        EXPECT_EQ(prepared->forced, turns <= 1 ? second_strike : 0) << turns;
    }
}

TEST_F(AiSkillChoice, ASkillWithoutARowIsPassedOverAndTheUnitDoesNothing)
{
    draw(missing_skill);
    EXPECT_EQ(choose(), 0);
    EXPECT_TRUE(orders.empty());
}

TEST_F(AiSkillChoice, AnExtraSkillWhoseWeightIsNoNumberIsDroppedWithOneLine)
{
    draw(skill_set_first);
    give_passive(enemy(), 0x2C00710E);
    for (int call = 0; call < 2; ++call) {
        choice_streams_t streams{enemy().ai().random_2, enemy().ai().random_3};
        const auto prepared =
            battle::logic::prepare_candidates(enemy(), &floor.unit('p'), battle::logic::free_locator(), streams);
        ASSERT_TRUE(prepared);
        EXPECT_EQ(candidate_ids(prepared->candidates), (std::vector{strike}));
    }
    const std::string lines =
        lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: candidate skill 13007131");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
}

TEST_F(AiSkillChoice, ASureStrikeAtThePlayerLeavesTheUnitsStatesWhereTheyWere)
{
    draw(three_skills);
    const generator_t random_2 = enemy().ai().random_2;
    const generator_t random_3 = enemy().ai().random_3;
    const std::int32_t result = choose();
    EXPECT_NE(result, 0);
    EXPECT_FALSE(orders.empty());
    EXPECT_NE(enemy().ai().counter_b, 0);
    EXPECT_EQ(enemy().dir, 0) << "already facing the player";
    EXPECT_EQ(enemy().ai().random_2.value(), random_2.value());
    EXPECT_EQ(enemy().ai().random_3.value(), random_3.value());
}

TEST_F(AiSkillChoice, AWeightOfAHundredNeverFailsItsDraw)
{
    // The set goes; the one strike left weighs 100 and is used whatever the third stream holds.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        system().units.clear();
        draw(skill_set_first);
        floor.unit('p').set_hp(floor.unit('p').get_max_hp(), false); // the party record keeps it
        enemy().ai().random_3 = generator_t(seed);
        enemy().ai().random_2 = generator_t(seed * 3);
        EXPECT_NE(choose(), 0) << seed;
        EXPECT_EQ(enemy().ai().counter_b, strike) << seed;
    }
}

TEST_F(AiSkillChoice, ABlindUnitStrikesOnlyInItsFacingAndOnlyWithAttacks)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        system().units.clear();
        draw(three_skills);
        floor.unit('p').set_hp(floor.unit('p').get_max_hp(), false);
        enemy().ai().random_2 = generator_t(seed);
        enemy().ai().random_3 = generator_t(seed * 7);
        enemy().dir = 4; // away from the player
        EXPECT_EQ(choose(true), 0) << seed;
        EXPECT_EQ(enemy().dir, 4) << seed;
        enemy().dir = 0;
        EXPECT_NE(choose(true), 0) << seed;
        EXPECT_NE(enemy().ai().counter_b, spell) << seed;
    }
}

TEST_F(AiSkillChoice, ASeededChoiceReplays)
{
    // The golden holds the skill, direction, target's hit points and orders of these seeds.
    draw(three_skills, {"######", "#.p..#", "#..e.#", "######"});
    enemy().dir = 4;
    enemy().ai().random_1 = generator_t(0x5EED0001);
    enemy().ai().random_2 = generator_t(0x5EED0002);
    enemy().ai().random_3 = generator_t(0x5EED0003);
    const std::int32_t result = choose();
    EXPECT_EQ(enemy().ai().random_2.value(), generator_t(0x5EED0002).value());
    EXPECT_EQ(enemy().ai().random_3.value(), generator_t(0x5EED0003).value());
    const std::string text = "result " + std::to_string(result) + "\nskill " + std::to_string(enemy().ai().counter_b)
                             + "\nfacing " + std::to_string(enemy().dir) + "\nplayer hp "
                             + std::to_string(floor.unit('p').get_hp()) + "\n" + dump_orders(orders);
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/ai_skill_choice.txt", text);
}

} // namespace
} // namespace orvane::test
