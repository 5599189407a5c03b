// Whether the camp offers a skill, and whether the party may choose it now.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/choices/skill_choice.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {
namespace {

using battle::logic::can_choose_skill;
using battle::logic::skill_usable;

constexpr std::int32_t party_race = 20;
constexpr std::int32_t calls_two = 0x13000109;
constexpr std::int32_t calls_one = 0x1300010A;
constexpr std::int32_t summon_bar = 0x24000028;
constexpr std::int32_t stands_ready = 0x2C000059; // kind 134

info::skillinf_t plain_skill()
{
    info::skillinf_t row{};
    row.id = 0x7000001;
    row.effect_kind = 2;
    return row;
}

class SkillChoiceTest : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), {"######", "#p.a.#", "######"},
                                    {{{'p', {.race = party_race, .side = 0x01}},
                                      {'a', {.race = party_race, .side = 0x02, .valet = true}}},
                                     {}});
    }
    void track_companion() { system().chain.entries[{1, false}] = floor.shared_unit('a'); }
    battle::unit::unit_t& player() const { return floor.unit('p'); }

    fixture_floor_t floor;
};

TEST_F(SkillChoiceTest, TheGaugeCappedByTheDeviltryCapMustReachTheRequirement)
{
    const float cap = info::deviltry_cap();
    ASSERT_GE(cap, 2.0f);
    info::skillinf_t row = plain_skill();
    struct case_t {
        const char* name;
        std::int16_t requirement;
        float gauge;
        bool offered;
    } const cases[] = {
        {"no requirement", 0, 0.0f, true},
        {"the gauge at the requirement", 2, 2.0f, true},
        {"just below it", 2, 1.99f, false},
        {"a requirement above the cap, the gauge above it too", std::int16_t(cap + 1), cap + 5, false},
        {"a requirement at the cap, the gauge above it", std::int16_t(cap), cap + 5, true},
    };
    for (const case_t& c : cases) {
        row.gauge = c.requirement;
        data::change_party_record().dp_gauge = c.gauge;
        EXPECT_EQ(can_choose_skill(true, player(), row), c.offered) << c.name;
    }
}

TEST_F(SkillChoiceTest, ChoosingNeedsAReadyCompanionAndNoSummonBar)
{
    const info::skillinf_t row = plain_skill();
    info::skillinf_t tracked_reach = row;
    tracked_reach.reach_range = 0x220000FC;
    EXPECT_TRUE(can_choose_skill(true, player(), row)) << "offering asks for no companion";
    EXPECT_FALSE(can_choose_skill(false, player(), row)) << "no companion is tracked";
    EXPECT_FALSE(can_choose_skill(false, player(), tracked_reach));
    track_companion();
    EXPECT_TRUE(can_choose_skill(false, player(), row));
    EXPECT_TRUE(can_choose_skill(false, player(), tracked_reach));
    floor.unit('a').set_hp(0.5, false);
    EXPECT_FALSE(can_choose_skill(false, player(), row)) << "the companion is down";
    floor.unit('a').set_hp(10.0, false);
    floor.unit('a').add_passive(
        std::make_shared<const data::passive_source_t>(data::passive_source_t{summon_bar}), 1.0);
    EXPECT_FALSE(can_choose_skill(false, player(), row)) << "a companion holds the summon bar";
    EXPECT_TRUE(can_choose_skill(true, player(), row)) << "which the offer does not ask";
}

TEST_F(SkillChoiceTest, ACallingSkillNeedsEnoughCompanionsStillToCall)
{
    track_companion();
    const info::skillinf_t* calling = info::find_skillinf_by_key(calls_two);
    ASSERT_NE(calling, nullptr);
    // Two valets off the floor, one of them away.
    data::get_or_add_valet(2050);
    data::get_or_add_valet(2076)->away = true;
    EXPECT_FALSE(can_choose_skill(false, player(), *calling)) << "one to call, two needed";
    EXPECT_TRUE(can_choose_skill(true, player(), *calling)) << "the offer does not count them";
    data::change_valet(2076)->away = false;
    EXPECT_TRUE(can_choose_skill(false, player(), *calling));
}

TEST_F(SkillChoiceTest, ACompanionCalledByAnotherSkillKeepsACallingSkillBack)
{
    track_companion();
    const info::skillinf_t* calling = info::find_skillinf_by_key(calls_one);
    ASSERT_NE(calling, nullptr);
    auto& companion = dynamic_cast<battle::unit::valet_unit_t&>(floor.unit('a'));
    EXPECT_TRUE(can_choose_skill(false, player(), *calling)) << "no companion stands as called";
    companion.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{stands_ready}), 1.0);
    companion.member_arg = 0x13000101;
    EXPECT_FALSE(can_choose_skill(false, player(), *calling)) << "another skill called the standing companion";
    EXPECT_TRUE(can_choose_skill(true, player(), *calling)) << "the offer does not ask";
    EXPECT_TRUE(can_choose_skill(false, player(), plain_skill())) << "only calling skills are kept back";
    companion.member_arg = calls_one;
    EXPECT_TRUE(can_choose_skill(false, player(), *calling)) << "this very skill called it";
}

TEST_F(SkillChoiceTest, AUsableSkillIsOneThePartyMayChooseAndPayFor)
{
    info::skillinf_t row = plain_skill();
    row.sp_cost = 5;
    struct case_t {
        const char* name;
        bool companion;
        std::int32_t points;
        bool usable;
    } const cases[] = {
        {"chosen and paid", true, 5, true},
        {"too few points", true, 4, false},
        {"points but nobody ready", false, 5, false},
    };
    data::set_variable(14, 20); // the party's most points
    for (const case_t& c : cases) {
        system().chain.entries.clear();
        if (c.companion)
            track_companion();
        data::set_sp(c.points);
        EXPECT_EQ(skill_usable(player(), row), c.usable) << c.name;
    }
}

} // namespace
} // namespace orvane::test
