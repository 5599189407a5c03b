// The usage test of a skill's usage-rate row and the evaluation memo, the per-direction pass and
// the per-candidate step through which the computer's choice asks every row evaluator.
#include "battle/kit/config_fixture.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/candidates/row_judging.h"
#include "battle/logic/candidates/usage_rate.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/placement_rows.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::judge_memo_t;
using battle::logic::judge_option_t;
using battle::logic::judge_usage_rate;
using generator_t = Xorshift::xorshift_t<64>;

constexpr std::int32_t skill_id = 0x13007110;

class UsageRate : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['e'] = {.race = plain_foe, .side = 0x100};
        legend.units['f'] = {.race = plain_foe, .side = 0x100};
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        legend.lowers['^'] = {.race = 2011};
        // The enemy stands four cells from the player; one more foe and two traps of kind 4.
        floor = build_fixture_floor(system(), {"#########", "#e.f.p.^#", "#.....^.#", "#########"}, legend);
        // The enemy's row gives no hit points: it is given 40 at its level.
        enemy().base_params();
        enemy().base_params_cache.values[0] = 40.0;
        enemy().set_hp(40.0, false);
        row.id = skill_id | 0x800000; // an effect row: its node is the skill's
        row.effect_kind = 65;
        row.target_mask = 0xFF;
    }
    void TearDown() override
    {
        restore_fixture_document("btParam");
        RuleTest::TearDown();
    }
    static void usage(const std::string& settings)
    {
        write_params(R"({")" + std::to_string(skill_id) + R"(": {"usage-rate": )" + settings + "}}");
    }
    battle::unit::unit_t& enemy() { return floor.unit('e'); }
    std::int32_t judge() { return judge_usage_rate(enemy(), floor.unit('p'), row, 0); }
    // The uniform number every chance of the next test compares with.
    double next_uniform()
    {
        generator_t copy = enemy().ai().random_2;
        return canonical_double(copy);
    }
    generator_t random_2_after(std::uint64_t steps)
    {
        generator_t expected = enemy().ai().random_2;
        expected.discard(steps);
        return expected;
    }

    fixture_floor_t floor;
    info::skillinf_t row{};
};

TEST_F(UsageRate, WithoutSettingsTheSkillIsUsedAndNothingIsDrawn)
{
    for (const char* settings : {"{}", "7", "[1, 2]"}) {
        usage(settings);
        const generator_t before = enemy().ai().random_2;
        EXPECT_EQ(judge(), 0) << settings;
        EXPECT_EQ(enemy().ai().random_2.value(), before.value()) << settings;
    }
    write_params("{}");
    EXPECT_EQ(judge(), 0);
}

TEST_F(UsageRate, AnEarlierDecisionOfTheDirectionAnswersAtOnce)
{
    usage(R"({"life": 0.1})");
    const generator_t before = enemy().ai().random_2;
    EXPECT_EQ(judge_usage_rate(enemy(), enemy(), row, 1), 0);
    EXPECT_EQ(judge_usage_rate(enemy(), enemy(), row, 2), 1);
    EXPECT_EQ(enemy().ai().random_2.value(), before.value());
}

TEST_F(UsageRate, LifeHoldsTheSkillBackFromItsThresholdUpAndTheStreamMovesOneStep)
{
    usage(R"({"life": 0.5, "friendly-unit": 1.0})");
    const double maximum = enemy().get_max_hp();
    ASSERT_GE(maximum, 4.0);
    struct case_t {
        double hp;
        std::int32_t expected;
    };
    for (const case_t c : {case_t{maximum, 1}, {maximum / 2, 1}, {maximum / 2 - 0.5, 0}, {0.5, 0}}) {
        enemy().set_hp(c.hp, false);
        const generator_t expected = random_2_after(1);
        EXPECT_EQ(judge(), c.expected) << c.hp;
        EXPECT_EQ(enemy().ai().random_2.value(), expected.value()) << c.hp;
    }
}

TEST_F(UsageRate, TheChancesCompareOneUniformNumberScaledByDistance)
{
    // Two living foes are friendly to the enemy; the player stands four cells away.
    struct case_t {
        const char* settings;
        bool (*uses)(double u);
    };
    const case_t cases[] = {
        {R"({"friendly-unit": [0, 0, 0.6]})", [](double u) { return u < 0.6; }},
        {R"({"friendly-unit": [0.9, 0.1]})", [](double u) { return u < 0.1; }}, // past the end: the last
        {R"({"friendly-unit": [0, 0, 0.6], "distance": [1, 1, 1, 1, 0.5]})", [](double u) { return u < 0.3; }},
        {R"({"friendly-unit": 2, "distance": [0]})", [](double) { return false; }},
        {R"({"trap": [0, 0, 0.5]})", [](double u) { return !(u < 0.5); }},
        {R"({"ignited-trap": [0, 0, 0.25]})", [](double u) { return u < 0.25; }},
        {R"({"friendly-unit": "x", "trap": ["x", 0.4]})", [](double u) { return !(u < 0.4); }},
    };
    for (const case_t& c : cases) {
        usage(c.settings);
        const double u = next_uniform();
        EXPECT_EQ(judge(), c.uses(u) ? 0 : 1) << c.settings << " u " << u;
    }
}

TEST_F(UsageRate, OnlyIgnitedTrapsOfKindFourCountAsIgnited)
{
    for (const auto& [letter, lower] : floor.lowers)
        if (auto* trap = dynamic_cast<battle::unit::ltrap_t*>(lower.get()))
            trap->ext = lower == floor.lowers.begin()->second;
    usage(R"({"ignited-trap": [0, 1.0, 0]})");
    EXPECT_EQ(judge(), 0) << "one of the two is ignited";
    usage(R"({"ignited-trap": [0, 0, 1.0]})");
    EXPECT_EQ(judge(), 1);
}

TEST_F(UsageRate, TheMemoAsksTheEvaluatorOncePerUnitAndRefusesUnitsTheRowDoesNotConcern)
{
    usage(R"({"friendly-unit": 0.5})");
    judge_memo_t memo;
    int asked = 0;
    const battle::logic::row_evaluator_t counting = [&](battle::unit::unit_t& user, const battle::unit::unit_t& c,
                                                        const info::skillinf_t& r, std::int32_t extra) {
        ++asked;
        return judge_usage_rate(user, c, r, extra);
    };
    const auto player = floor.shared_unit('p');
    const generator_t expected = random_2_after(1);
    const std::int32_t first = battle::logic::judge_cached(enemy(), player, row, memo, counting, 0);
    EXPECT_EQ(battle::logic::judge_cached(enemy(), player, row, memo, counting, 0), first);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(enemy().ai().random_2.value(), expected.value()) << "the memoised answer draws nothing";
    EXPECT_EQ(battle::logic::judge_cached(enemy(), nullptr, row, memo, counting, 0), 3);
    row.target_mask = 0x02; // companions only
    EXPECT_EQ(battle::logic::judge_cached(enemy(), floor.shared_unit('f'), row, memo, counting, 0), 3);
    EXPECT_EQ(asked, 1);
}

TEST_F(UsageRate, EachDirectionTakesTheDecisionOfItsFirstConcernedCandidate)
{
    const auto player = floor.shared_unit('p');
    const auto other = floor.shared_unit('f');
    std::vector<std::int32_t> facings_seen;
    std::map<const battle::unit::unit_t*, std::int32_t> answers{{player.get(), 1}, {other.get(), 0}};
    const battle::logic::row_evaluator_t evaluator = [&](battle::unit::unit_t& user, const battle::unit::unit_t& c,
                                                         const info::skillinf_t&, std::int32_t extra) {
        facings_seen.push_back(user.dir);
        return extra != 0 ? (extra == 1 ? 0 : 1) : answers.at(&c);
    };
    std::vector<judge_option_t> options{{2, 0, {nullptr, other, player}}, {6, 0, {other, player}}};
    judge_memo_t memo;
    std::set<std::int32_t> held;
    const std::int32_t facing = enemy().dir;
    EXPECT_TRUE(battle::logic::judge_options(enemy(), options, row, memo, evaluator, &held, true));
    EXPECT_EQ(enemy().dir, facing);
    // Direction 2 asks the player first (held back), then the other with that decision (held back).
    EXPECT_EQ(facings_seen, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(options[0].use_count, 0);
    // Direction 6 finds both in the memo, held back.
    EXPECT_EQ(options[1].use_count, 0);
    EXPECT_EQ(held, (std::set<std::int32_t>{2, 6}));

    // Without the player first, the other unit decides for a fresh memo.
    judge_memo_t fresh;
    std::vector<judge_option_t> plain{{3, 0, {other, player}}};
    held.clear();
    EXPECT_TRUE(battle::logic::judge_options(enemy(), plain, row, fresh, evaluator, &held, false));
    EXPECT_EQ(plain[0].use_count, 2);
    EXPECT_TRUE(held.empty());

    std::vector<judge_option_t> nobody{{1, 0, {nullptr}}};
    EXPECT_FALSE(battle::logic::judge_options(enemy(), nobody, row, fresh, evaluator, nullptr, false));
}

TEST_F(UsageRate, OneCandidatesAnswerBecomesItsEffect)
{
    const battle::logic::row_evaluator_t fixed = [](battle::unit::unit_t&, const battle::unit::unit_t& c,
                                                    const info::skillinf_t&, std::int32_t) {
        return c.side_flags & 0x01 ? 1 : 0;
    };
    judge_memo_t memo;
    std::set<std::int32_t> held;
    battle::logic::judged_candidate_t foe{floor.shared_unit('f')};
    EXPECT_TRUE(battle::logic::judge_and_apply(enemy(), foe, row, memo, fixed, &held));
    EXPECT_TRUE(foe.positive);
    battle::logic::judged_candidate_t player{floor.shared_unit('p')};
    EXPECT_TRUE(battle::logic::judge_and_apply(enemy(), player, row, memo, fixed, &held));
    EXPECT_FALSE(player.positive);
    EXPECT_EQ(held, (std::set<std::int32_t>{enemy().dir}));
    battle::logic::judged_candidate_t none{};
    EXPECT_FALSE(battle::logic::judge_and_apply(enemy(), none, row, memo, fixed, &held));
}

} // namespace
} // namespace orvane::test
