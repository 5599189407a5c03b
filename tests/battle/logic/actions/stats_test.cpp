#include "battle/act/playback/views.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"

#include <cmath>
#include <memory>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t survival_passive = 0x2C000781; // kind 155
constexpr std::size_t sp_max_variable = 14;

class Stats : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 20, .side = 0x0100, .hp = 10.0};
        legend.units['f'] = {.race = 20, .side = 0x0100, .hp = 10.0};
        floor = build_fixture_floor(system(), {"#####", "#pef#", "#####"}, legend);
    }

    void TearDown() override
    {
        logic::install_survival_support(nullptr);
        RuleTest::TearDown();
    }

    std::unique_ptr<logic::unit_state_t> state_of(char letter)
    {
        return std::make_unique<logic::unit_state_t>(floor.shared_unit(letter));
    }

    fixture_floor_t floor;
};

TEST_F(Stats, CodesReadTheStateTheOtherStateAndTheParty)
{
    const auto enemy = state_of('e');
    const auto other = state_of('f');
    enemy->base_params = {1, 2, 3, 4};
    enemy->param_modifiers = {10, 20, 30, 40};
    enemy->param_record = {100, 200, 300, 400};
    other->base_params = {5, 6, 7, 8};
    other->param_modifiers = {50, 60, 70, 80};
    other->param_record = {500, 600, 700, 800};
    other->max_hp = 42.0;
    data::set_variable(sp_max_variable, 90);
    data::set_sp(35);
    data::change_party_record().satiety_max = 100;
    data::set_satiety(64);

    struct case_t {
        std::int32_t code;
        double expected;
    };
    const case_t cases[] = {
        {1, 111.0}, {3, 333.0}, {4, 444.0},         // base plus both bonus blocks
        {6, enemy->max_hp}, {7, 90.0}, {8, 100.0}, {10, 10.0}, {11, 35.0}, {12, 64.0},
        {14, 555.0}, {16, 777.0}, {17, 888.0},      // the other state's stats 1-4
        {19, 42.0}, {23, 10.0}, {24, 35.0},         // its snapshot maximum, HP and a party value
        {27, -3.5}, {28, double(floor.unit('e').level())}, {0, -3.5}, {29, -3.5},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(logic::get_stat(*enemy, *other, c.code, -3.5), c.expected) << "code " << c.code;

    // The sub-codes' maxima, for the player only; other codes read the state itself.
    const auto player = state_of('p');
    EXPECT_EQ(logic::get_stat_or_party(*player, 27, 23, -1.0), player->max_hp);
    EXPECT_EQ(logic::get_stat_or_party(*player, 27, 24, -1.0), 90.0);
    EXPECT_EQ(logic::get_stat_or_party(*player, 27, 25, -1.0), 100.0);
    EXPECT_EQ(logic::get_stat_or_party(*enemy, 27, 24, -1.0), -1.0);
    EXPECT_EQ(logic::get_stat_or_party(*enemy, 27, 23, -1.0), enemy->max_hp);
    EXPECT_EQ(logic::get_stat_or_party(*enemy, 3, 0, -1.0), 333.0);
}

TEST_F(Stats, PartyValuesAreWrittenOnlyForTheUnitsTheyBelongTo)
{
    data::set_variable(sp_max_variable, 90);
    data::set_sp(35);
    const auto enemy = state_of('e');
    const auto player = state_of('p');

    logic::set_stat(*enemy, 24, 10.0);
    EXPECT_EQ(data::party_sp(), 35);
    logic::set_stat(*player, 24, std::nan(""));
    EXPECT_EQ(data::party_sp(), 35);
    logic::set_stat(*player, 24, 12.9);
    EXPECT_EQ(data::party_sp(), 12); // stored whole
    logic::set_stat(*player, 24, 1e300);
    EXPECT_EQ(data::party_sp(), 90); // far beyond any int: clamped, not undefined
}

TEST_F(Stats, HpFallingToZeroOnASurvivorStaysAtOne)
{
    struct case_t {
        const char* name;
        bool passive;
        std::optional<double> support;
        double hp;
        bool dead, endured;
        double largest_endured; // NaN: none
    };
    const double none = std::nan("");
    const case_t cases[] = {
        {"a plain unit falls", false, std::nullopt, 0.0, true, false, none},
        {"a kind-155 unit survives", true, std::nullopt, 1.0, false, true, none},
        {"a kind-150 support keeps it and its value is endured", false, 7.5, 1.0, false, true, 7.5},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::int32_t asked = 0;
        logic::install_survival_support([&](const battle::unit::unit_t&) {
            ++asked;
            return c.support;
        });
        battle::unit::unit_t& unit = floor.unit('e');
        if (c.passive)
            unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{survival_passive}),
                             1.0);
        const auto state = state_of('e');
        act::subject_t subject(unit);
        subject.largest_endured = 2.0;

        logic::set_stat(*state, 23, 0.0);
        EXPECT_EQ(unit.get_hp(), c.hp);
        logic::record_stat_change(subject, *state, 23, 0.0, -10.0, true);
        ASSERT_TRUE(subject.hp);
        EXPECT_EQ(subject.hp->after, c.hp);
        EXPECT_EQ(subject.hp->before, 10.0);
        EXPECT_EQ(subject.hp->change, -10.0);
        EXPECT_EQ(subject.dead, c.dead);
        EXPECT_EQ(subject.doa, c.dead ? 1 : 0) << "a fall is the unit's defeat";
        EXPECT_EQ(subject.hp->endured, c.endured);
        if (std::isnan(c.largest_endured))
            EXPECT_EQ(subject.largest_endured, 2.0);
        else
            EXPECT_EQ(subject.largest_endured, c.largest_endured);
        // The support is asked once per snapshot, and not at all when kind 155 answers.
        EXPECT_EQ(asked, c.passive ? 0 : 1);
    }
}

TEST_F(Stats, PartyChangesKeepTheFirstValueAndSumTheChanges)
{
    data::set_variable(sp_max_variable, 90);
    const auto player = state_of('p');
    act::subject_t subject(floor.unit('p'));
    logic::record_stat_change(subject, *player, 24, 30.0, -5.0);
    logic::record_stat_change(subject, *player, 24, 40.0, 10.0);
    ASSERT_TRUE(subject.change);
    const act::party_change_t::slot_t& sp = subject.change->slots[act::party_change_t::sp];
    EXPECT_EQ(sp.from, 35.0);
    EXPECT_EQ(sp.to, 40.0);
    EXPECT_EQ(sp.max, 90.0);
    EXPECT_EQ(sp.total, 5.0);
    EXPECT_TRUE(std::isnan(subject.change->slots[act::party_change_t::satiety].from));
    EXPECT_FALSE(subject.hp);
}

} // namespace
