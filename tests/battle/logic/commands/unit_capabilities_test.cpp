// Whether a unit may act, use skills, a given skill, and pay for it.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/placement_rows.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;

constexpr std::int32_t reason_kind_row = 0x2C000900;
constexpr std::int32_t reason_a = 0x24000004;
constexpr std::int32_t reason_b = 0x24000002;
constexpr std::int32_t seals_skill_classes = 0x2C000910; // 3-5, 8-11
constexpr std::int32_t seals_class_1 = 0x2C000911;
constexpr std::int32_t seals_class_8 = 0x2C000912;
constexpr std::int32_t seals_class_3 = 0x2C000913;
constexpr std::int32_t seals_class_7 = 0x2C000914;
constexpr std::int32_t kind40_row = 0x2C010201;
constexpr std::int32_t hp_bonus = 800; // +10 maximum HP

void give(battle::unit::unit_t& unit, std::int32_t passive_id)
{
    unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive_id}), 1.0);
}

info::skillinf_t skill_row(std::int32_t byte, std::int32_t bit)
{
    info::skillinf_t row{};
    row.id = 0x7000001;
    row.effect_kind = 2;
    if (byte)
        row.flags[byte - 80] = std::uint8_t(1u << bit);
    return row;
}

class CapabilityTest : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), {"######", "#fgs.#", "######"},
                                    {{{'f', {.race = plain_foe}},
                                      {'g', {.race = plain_foe, .side = 0x0100}},
                                      {'s', {.race = inert_stop}}},
                                     {}});
    }
    battle::unit::unit_t& foe() const { return floor.unit('f'); }

    fixture_floor_t floor;
};

TEST_F(CapabilityTest, ActionBlockReasons)
{
    struct case_t {
        const char* name;
        std::vector<std::int32_t> passives;
        std::int32_t reason;
    } const cases[] = {
        {"free", {}, 0},
        {"kind 54 alone", {reason_kind_row}, 2},
        {"kind 54 and the first id", {reason_kind_row, reason_a}, 3},
        {"kind 54 and the second id", {reason_kind_row, reason_b}, 4},
        {"kind 54 and both ids", {reason_kind_row, reason_a, reason_b}, 5},
        {"both ids without kind 54", {reason_a, reason_b}, 0},
    };
    for (const case_t& c : cases) {
        battle::unit::unit_t& unit = foe();
        unit.clear_stored_passives();
        for (const std::int32_t id : c.passives)
            give(unit, id);
        unit.reset_caches();
        EXPECT_EQ(action_block_reason(unit), c.reason) << c.name;
    }
    EXPECT_EQ(action_block_reason(floor.unit('s')), 1) << "an inert unit blocks";
    EXPECT_FALSE(can_act_freely(floor.unit('s')));
}

TEST_F(CapabilityTest, AStoppedWorldHoldsTheUnitsWithSideBits)
{
    system().world.stw = std::make_unique<battle::world_state_t::stw_t>();
    EXPECT_EQ(action_block_reason(floor.unit('g')), 6);
    EXPECT_EQ(action_block_reason(foe()), 0) << "no second flag byte";
    system().world.stw.reset();
    EXPECT_EQ(action_block_reason(floor.unit('g')), 0);
}

TEST_F(CapabilityTest, SealClasses)
{
    battle::unit::unit_t& unit = foe();
    give(unit, seals_skill_classes);
    unit.reset_caches();
    EXPECT_FALSE(can_use_skills(unit)) << "every skill class sealed";
    EXPECT_EQ(skill_block_reason(unit), 0) << "class 1 is still open";
    EXPECT_FALSE(skills_not_sealed(unit));
    EXPECT_TRUE(can_act_freely(unit));
    give(unit, seals_class_1);
    unit.reset_caches();
    EXPECT_EQ(skill_block_reason(unit), 6);
    EXPECT_FALSE(can_act_freely(unit)) << "class 1 seals acting";

    battle::unit::unit_t& other = floor.unit('g');
    give(other, seals_class_8);
    other.reset_caches();
    EXPECT_TRUE(can_use_skills(other));
    EXPECT_FALSE(skills_not_sealed(other));
}

TEST_F(CapabilityTest, SkillRowsRefusedBySealsPassivesAndHugs)
{
    battle::unit::unit_t& unit = foe();
    struct case_t {
        const char* name;
        std::vector<std::int32_t> passives;
        info::skillinf_t row;
        bool usable;
    } const cases[] = {
        {"a plain row", {}, skill_row(0, 0), true},
        {"class 3 sealed, a class-3 row", {seals_class_3}, skill_row(84, 7), false},
        {"class 3 sealed, a class-4 row", {seals_class_3}, skill_row(85, 0), true},
        {"class 8 sealed, effect kind 1", {seals_class_8}, [] { auto r = skill_row(0, 0); r.effect_kind = 1; return r; }(), false},
        {"class 7 sealed, a row that is not hostile", {seals_class_7}, [] { auto r = skill_row(0, 0); r.effect_kind = 1; return r; }(), true},
        {"needs kind 40, without it", {}, skill_row(85, 7), false},
        {"needs kind 40, with it", {kind40_row}, skill_row(85, 7), true},
        {"refused with kind 40, with it", {kind40_row}, skill_row(86, 0), false},
        {"refused with kind 40, without it", {}, skill_row(86, 0), true},
    };
    for (const case_t& c : cases) {
        unit.clear_stored_passives();
        for (const std::int32_t id : c.passives)
            give(unit, id);
        unit.reset_caches();
        EXPECT_EQ(can_use_skill(unit, c.row), c.usable) << c.name;
    }
    unit.clear_stored_passives();
    unit.reset_caches();
    const info::skillinf_t hug_row = skill_row(87, 2);
    EXPECT_TRUE(can_use_skill(unit, hug_row));
    const std::shared_ptr<battle::unit::hug_t> hug = battle::unit::begin_hug(floor.unit('g'), unit);
    EXPECT_FALSE(can_use_skill(unit, hug_row)) << "in a hug";
    EXPECT_FALSE(can_act_freely(unit)) << "in a hug";
}

TEST_F(CapabilityTest, FullHpRowsCompareWholePoints)
{
    battle::unit::unit_t& unit = foe();
    for (int bonus = 0; bonus < 3; ++bonus)
        give(unit, hp_bonus);
    unit.reset_caches();
    const info::skillinf_t row = skill_row(82, 6);
    const double maximum = unit.get_max_hp();
    ASSERT_EQ(maximum, std::trunc(maximum));
    ASSERT_GE(maximum, 10.0);
    struct case_t {
        double hp;
        bool usable;
    } const cases[] = {{maximum, true}, {maximum - 0.1, false}, {maximum - 1.0, false}, {0.5, false}};
    for (const case_t& c : cases) {
        unit.set_hp(c.hp, false);
        EXPECT_EQ(can_use_skill(unit, row), c.usable) << "HP " << c.hp << " of " << maximum;
    }
}

TEST_F(CapabilityTest, SkillCostsAgainstThePartysPoints)
{
    battle::unit::unit_t& unit = foe();
    data::set_variable(14, 20);
    info::skillinf_t all_points = skill_row(0, 0);
    all_points.sp_cost = info::skillinf_t::all_points;
    info::skillinf_t five = skill_row(0, 0);
    five.sp_cost = 5;
    data::set_sp(0);
    EXPECT_FALSE(can_afford_skill(unit, all_points)) << "all points, at least 1";
    data::set_sp(1);
    EXPECT_TRUE(can_afford_skill(unit, all_points));
    EXPECT_FALSE(can_afford_skill(unit, five));
    data::set_sp(5);
    EXPECT_TRUE(can_afford_skill(unit, five));

    data::set_sp(0);
    info::difficultyinf_t difficulty{};
    difficulty.flags = 0x02;
    system().difficulty = &difficulty;
    EXPECT_TRUE(can_afford_skill(unit, five)) << "free skills";
    system().difficulty = nullptr;
}

} // namespace
} // namespace orvane::test
