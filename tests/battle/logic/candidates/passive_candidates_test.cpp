// The passive rules that strike candidates: the health band, the rules tied to another passive
// and an enemy's chance gate, over skills and over passive rows.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/candidates/passive_candidates.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/placement_rows.h"
#include "battle/logic/skill_candidates.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::test {
namespace {

using battle::logic::skill_candidate_t;
using generator_t = Xorshift::xorshift_t<64>;

constexpr std::int32_t banded = 0x13007101;
constexpr std::int32_t forbidden_with_marker = 0x13007102;
constexpr std::int32_t once_without_marker = 0x13007103;
constexpr std::int32_t sure_chance = 0x13007104;
constexpr std::int32_t no_chance = 0x13007105;
constexpr std::int32_t half_chance = 0x13007106;
constexpr std::int32_t marker = 0x2C007107;

class PassiveCandidates : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['e'] = {.race = plain_foe, .side = 0x300};
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        floor = build_fixture_floor(system(), {"#####", "#e.p#", "#####"}, legend);
    }
    battle::unit::unit_t& enemy() { return floor.unit('e'); }

    fixture_floor_t floor;
    generator_t generator{3};
};

TEST_F(PassiveCandidates, TheHealthBandAllowsItsSkillOnlyAboveItsLowEdge)
{
    give_passive(enemy(), 0x2C007101);
    const double maximum = enemy().get_max_hp();
    struct case_t {
        double hp;
        bool kept;
    };
    for (const case_t c : {case_t{maximum, true}, {maximum / 2, false}, {maximum / 2 + 1, true}, {0.5, false}}) {
        enemy().set_hp(c.hp, false);
        auto list = candidate_list({{banded, 100}, {0x13000106, 100}});
        battle::logic::collect_passive_effects(enemy(), list, generator);
        EXPECT_EQ(candidate_ids(list), c.kept ? (std::vector{banded, 0x13000106}) : std::vector{0x13000106}) << c.hp;
    }
}

TEST_F(PassiveCandidates, RulesTiedToAnotherPassiveForbidOrMakeOnceOnly)
{
    give_passive(enemy(), 0x2C007102);
    give_passive(enemy(), 0x2C007103);
    // Without the marker: 0x13007103 is once-only, kept by an enemy until it was used.
    auto list = candidate_list({{forbidden_with_marker, 100}, {once_without_marker, 100}});
    battle::logic::collect_passive_effects(enemy(), list, generator);
    EXPECT_EQ(candidate_ids(list), (std::vector{forbidden_with_marker, once_without_marker}));
    EXPECT_TRUE(enemy().ai().known_ids_on);
    enemy().ai().known_ids.insert(once_without_marker);
    battle::logic::collect_passive_effects(enemy(), list, generator);
    EXPECT_EQ(candidate_ids(list), (std::vector{forbidden_with_marker}));
    // With it: 0x13007102 is forbidden.
    give_passive(enemy(), marker);
    list = candidate_list({{forbidden_with_marker, 100}, {once_without_marker, 100}});
    battle::logic::collect_passive_effects(enemy(), list, generator);
    EXPECT_EQ(candidate_ids(list), (std::vector{once_without_marker}));
}

TEST_F(PassiveCandidates, AUnitThatIsNoNpcLosesItsOnceOnlySkillsAtOnce)
{
    auto& player = floor.unit('p');
    give_passive(player, 0x2C007103);
    auto list = candidate_list({{once_without_marker, 100}, {0x13000106, 100}});
    battle::logic::collect_passive_effects(player, list, generator);
    EXPECT_EQ(candidate_ids(list), (std::vector{0x13000106}));
}

TEST_F(PassiveCandidates, TheChanceGateDecidesOncePerIdAndOnlyWhenOpen)
{
    for (const std::int32_t id : {0x2C007104, 0x2C007105, 0x2C007106})
        give_passive(enemy(), id);
    // Closed gate: every id goes into its set, without a draw.
    auto list = candidate_list({{sure_chance, 100}, {no_chance, 100}, {half_chance, 100}, {0x13000106, 100}});
    battle::logic::collect_passive_effects(enemy(), list, generator);
    EXPECT_EQ(candidate_ids(list), (std::vector{sure_chance, 0x13000106}));
    EXPECT_EQ(generator.value(), generator_t(3).value());
    EXPECT_TRUE(enemy().ai().candidate_chances.empty());

    // Open: 1.0 is decided without drawing, 0.0 adds nothing, one half draws once and is kept.
    enemy().ai().candidate_gates[0] = 1;
    list = candidate_list({{sure_chance, 100}, {no_chance, 100}, {half_chance, 100}});
    battle::logic::collect_passive_effects(enemy(), list, generator);
    generator_t expected(3);
    const bool half_drawn = canonical_double(expected) < 0.5;
    EXPECT_EQ(generator.value(), expected.value()) << "one draw, for the half chance only";
    EXPECT_EQ(enemy().ai().candidate_chances.at(sure_chance), true);
    EXPECT_FALSE(enemy().ai().candidate_chances.contains(no_chance));
    EXPECT_EQ(enemy().ai().candidate_chances.at(half_chance), half_drawn);
    EXPECT_EQ(candidate_ids(list), half_drawn ? (std::vector{sure_chance, no_chance}) : (std::vector{sure_chance, no_chance, half_chance}));

    // A second call draws nothing new.
    const auto before = generator.value();
    list = candidate_list({{half_chance, 100}});
    battle::logic::collect_passive_effects(enemy(), list, generator);
    EXPECT_EQ(generator.value(), before);
    EXPECT_EQ(list.empty(), half_drawn);
}

TEST_F(PassiveCandidates, PassiveRowsAreStruckByTheIdTheirKindNames)
{
    give_passive(enemy(), 0x2C007102);
    give_passive(enemy(), marker);
    give_passive(enemy(), 0x2C007101);
    // A kind-87 row names its target in the sixth word (0x13007102, forbidden with the marker);
    // a kind-117 row names none (0).
    ASSERT_EQ(enemy().collect_passives(87).size(), 1u);
    const info::passiveinf_t* named = enemy().collect_passives(87).begin()->first;
    const info::passiveinf_t* other = enemy().collect_passives(117).begin()->first;
    std::vector<const info::passiveinf_t*> rows{named, other, nullptr};
    battle::logic::filter_passive_candidates(enemy(), rows, generator);
    EXPECT_EQ(rows, (std::vector<const info::passiveinf_t*>{other, nullptr}));
}

} // namespace
} // namespace orvane::test
