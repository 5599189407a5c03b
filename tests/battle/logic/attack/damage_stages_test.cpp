#include "battle/act/action/action.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/attack/damage_stages.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/attack/attack_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/object_init.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t plus_half = 0x2C000F00;        // kind 7, second real +0.5
constexpr std::int32_t plus_quarter = 0x2C000F01;     // kind 7, +0.25
constexpr std::int32_t minus_fifth = 0x2C000F02;      // kind 7, -0.2
constexpr std::int32_t against_race = 0x2C000F03;     // kind 31, race 2100, +0.5
constexpr std::int32_t element_against = 0x2C000F04;  // kind 5, element 1, 0.5, second parameter 0
constexpr std::int32_t element_for = 0x2C000F05;      // kind 5, element 1, 0.5, second parameter 1
constexpr std::int32_t minus_three = 0x2C000F06;      // kind 9, -3
constexpr std::int32_t side_5_02 = 0x2C000F07;        // kind 96, (5, 0.2)
constexpr std::int32_t side_7_01 = 0x2C000F08;        // kind 96, (7, 0.1)
constexpr std::int32_t resists_element = 0x2C000F09;  // kind 44, element 1, 0.5
constexpr std::int32_t cancels_family = 0x2C000F0A;   // kind 67, family 2110
constexpr std::int32_t family_bonus = 0x2C000F0B;     // kind 57, family 2110, +0.5
constexpr std::int32_t keeps_reductions = 0x2C000803; // kind 101
constexpr std::int32_t target_family = 2110;

constexpr double hair = 1.0000000000000002; // the least double above 1

void set_bytes(info::skillinf_t& row, std::uint8_t byte0, std::uint8_t byte1, std::uint8_t byte2)
{
    row.param = std::int32_t(std::uint32_t(byte0) | std::uint32_t(byte1) << 8 | std::uint32_t(byte2) << 16);
}

void set_chances(info::skillinf_t& row, std::int8_t critical, std::int8_t miss, std::int8_t fatal)
{
    row.values[1] = std::int32_t(std::uint32_t(std::uint8_t(critical)) | std::uint32_t(std::uint8_t(miss)) << 8 |
                                 std::uint32_t(std::uint8_t(fatal)) << 16);
}

// 'a' strikes with stats {0, 40, 0, 20}; 'b' (family 2110) and the player 'p' defend with a
// third stat of 10; every target has 100 of 100 hit points unless a case says otherwise.
class DamageStages : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2111, .side = 0x0100, .hp = 100.0};
        legend.units['p'] = {.race = 2100, .side = 0x01, .hp = 100.0};
        build({"#######", "#a.b.p#", "#######"}, legend);
        set_actor_stats({0, 40, 0, 20});
        plain_attack_row(0x10000F01, 1.5f, 2.0f);
    }

    std::unique_ptr<logic::unit_state_t> target_of(char letter, double max_hp)
    {
        auto state = state_of(letter);
        state->base_params = {0, 0, 10, 0};
        state->param_modifiers = {};
        state->param_record = {};
        state->max_hp = max_hp;
        return state;
    }

    info::difficultyinf_t difficulty{};
};

TEST_F(DamageStages, EachStageChangesTheDamageAsItsFormulaSays)
{
    struct case_t {
        const char* name;
        std::function<void(info::skillinf_t&, info::difficultyinf_t&)> setup;
        std::vector<std::int32_t> attacker_passives;
        std::vector<std::int32_t> target_passives;
        char target;
        double hp;
        double expected;
        double max_hp = 100.0;
    };
    // The plain blow: 1.5 x 40 + 2 - 0.5 x 10 = 57.
    const auto none = [](info::skillinf_t&, info::difficultyinf_t&) {};
    const case_t cases[] = {
        {"1 base by stat code 2, scale and offset; 3 defence", none, {}, {}, 'b', 100.0, 57.0},
        {"1 fixed damage is real value 2", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x10, 0, 0); r.reals[1] = 30.0f; },
         {}, {}, 'b', 100.0, 30.0 - 5.0},
        {"1 stat code 4", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x02, 0, 0); }, {}, {}, 'b', 100.0, 1.5 * 20 + 2 - 5},
        {"1 no scale without kind 37", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x40, 0, 0); }, {}, {}, 'b', 100.0, 40.0 - 5},
        {"1 the scale with kind 37", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x40, 0, 0); }, {0x2C000F0C}, {}, 'b', 100.0,
         57.0},
        {"3 the defence leaves at least 1", [](info::skillinf_t& r, info::difficultyinf_t&) { r.reals[0] = 0.1f; r.reals[1] = 0.0f; },
         {}, {}, 'b', 100.0, 1.0},
        {"3 ignoring the defender", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x80, 0, 0); }, {}, {}, 'b', 100.0, 62.0},
        {"4 the target's terms: the largest positive and the smallest negative", none, {},
         {plus_half, plus_quarter, minus_fifth}, 'b', 100.0, std::trunc(57.0 * (1.0 + 0.5 + double(-0.2f)))},
        {"4 real value 3 below 1 multiplies M", [](info::skillinf_t& r, info::difficultyinf_t&) { r.reals[2] = 0.8f; }, {},
         {plus_half, minus_fifth}, 'b', 100.0, std::trunc(57.0 * ((1.0 + 0.5 + double(-0.2f)) * double(0.8f)))},
        {"4 real value 3 above 1 adds to M", [](info::skillinf_t& r, info::difficultyinf_t&) { r.reals[2] = 1.5f; }, {},
         {plus_half, minus_fifth}, 'b', 100.0, std::trunc(57.0 * (1.0 + 0.5 + double(-0.2f) + 0.5))},
        {"4 the family bonus of a counterable row", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x01, 0, 0); }, {family_bonus}, {},
         'b', 100.0, std::trunc(57.0 * 1.5)},
        {"4 no family bonus for another blow", none, {family_bonus}, {}, 'b', 100.0, 57.0},
        {"5 the factor against the attacker's race", none, {}, {against_race}, 'b', 100.0, std::trunc(57.0 * 1.5)},
        {"6 one element term against halves", [](info::skillinf_t& r, info::difficultyinf_t&) { r.element = 1; }, {}, {element_against},
         'b', 100.0, std::trunc(57.0 * 0.5)},
        {"6 a term for adds (1 - N) x P against: nothing is left",
         [](info::skillinf_t& r, info::difficultyinf_t&) { r.element = 1; }, {}, {element_against, element_for}, 'b', 100.0, 0.0},
        {"6 no element, no rule", none, {}, {element_against}, 'b', 100.0, 57.0},
        {"7 a negative multiplier skips the side factors", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x01, 0, 0); },
         {side_5_02}, {minus_three}, 'b', 100.0, 57.0 * (1.0 - 3.0)},
        {"8 a side pair (5, 0.2)", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x11, 0, 0); r.reals[1] = 100.0f; },
         {side_5_02}, {}, 'b', 100.0, std::trunc(95.0 * (1.0 + double(0.2f)) + 5.0)},
        {"8 of two pairs the later counts", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x11, 0, 0); r.reals[1] = 100.0f; },
         {side_5_02, side_7_01}, {}, 'b', 100.0, std::trunc(95.0 * (1.0 + double(0.1f)) + 7.0)},
        {"8 flag byte 1 bit 2 halves", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0, 0x04, 0); }, {}, {}, 'b', 100.0,
         std::trunc(57.0 * 0.5)},
        {"9 the party side's difficulty factor", [](info::skillinf_t&, info::difficultyinf_t& d) { d.factor = 1.5f; }, {}, {}, 'p', 100.0,
         std::trunc(57.0 * 1.5)},
        {"9 a reduction", [](info::skillinf_t&, info::difficultyinf_t& d) { d.factor = 0.5f; }, {}, {}, 'p', 100.0, std::trunc(57.0 * 0.5)},
        {"9 kind 101 keeps a reduction off", [](info::skillinf_t&, info::difficultyinf_t& d) { d.factor = 0.5f; }, {}, {keeps_reductions},
         'p', 100.0, 57.0},
        {"9 the other side's factor is 1", [](info::skillinf_t&, info::difficultyinf_t& d) { d.factor = 1.5f; }, {}, {}, 'b', 100.0, 57.0},
        {"10 the element resistance", [](info::skillinf_t& r, info::difficultyinf_t&) { r.element = 1; }, {}, {resists_element}, 'b', 100.0,
         std::trunc(57.0 * 0.5)},
        {"11 exactly 1", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0, 0x40, 0); }, {}, {}, 'b', 100.0, 1.0},
        {"12 a sure kill deals the whole maximum", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0, 0x08, 0); }, {}, {}, 'b', 100.0,
         std::nextafter(1235.0, 0.0), 1234.0},
        {"13 a cannot-kill row leaves a hair above 1", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0, 0, 0x01); }, {}, {}, 'b', 30.0,
         30.0 - hair},
        {"13 so does a row without its scale", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x40, 0, 0); }, {}, {}, 'b', 20.0,
         20.0 - hair},
        {"14 no damage", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x20, 0, 0); }, {}, {}, 'b', 100.0, 0.0},
        {"15 the family cancel", [](info::skillinf_t& r, info::difficultyinf_t&) { set_bytes(r, 0x01, 0, 0); }, {cancels_family}, {}, 'b', 100.0, 0.0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_bytes(skill_row, 0, 0, 0);
        skill_row.reals[0] = 1.5f;
        skill_row.reals[1] = 2.0f;
        skill_row.reals[2] = 1.0f;
        skill_row.element = -1;
        difficulty = {};
        difficulty.factor = 1.0f;
        system().difficulty = &difficulty;
        c.setup(skill_row, difficulty);
        battle::unit::unit_t& attacker = floor.unit('a');
        battle::unit::unit_t& defender = floor.unit(c.target);
        attacker.clear_stored_passives();
        defender.clear_stored_passives();
        for (const std::int32_t id : c.attacker_passives)
            give_passive(attacker, id);
        for (const std::int32_t id : c.target_passives)
            give_passive(defender, id);
        const auto target = target_of(c.target, c.max_hp);
        const logic::blow_t blow{&skill_row, actor.get(), target.get(), &command, nullptr, order.get()};
        logic::damage_t result;
        const stream_steps_t drawn = streams_drawn_by([&] { result = logic::compute_damage(blow, {c.hp}); });
        EXPECT_EQ(result.damage, c.expected);
        EXPECT_EQ(drawn, stream_steps_t{}); // without a subject, nothing is drawn
    }
    system().difficulty = nullptr;
}

// The difficulty scales what hurts the party and leaves a heal (a blow that a target's kind-9
// passive turns negative) as it is, whatever the factor.
TEST_F(DamageStages, TheDifficultyFactorScalesDamageAndLeavesHealing)
{
    struct factor_case_t {
        const char* name;
        float factor;
        bool keeps_reductions;
        double hurt;
    };
    const factor_case_t factors[] = {
        {"above 1", 1.5f, false, std::trunc(57.0 * 1.5)},
        {"at 1", 1.0f, false, 57.0},
        {"below 1", 0.5f, false, std::trunc(57.0 * 0.5)},
        {"below 1 with kind 101", 0.5f, true, 57.0},
        {"unset reads as 1", std::numeric_limits<float>::quiet_NaN(), false, 57.0},
    };
    struct blow_case_t {
        const char* name;
        bool heals;
    };
    const blow_case_t blows[] = {{"a damaging blow", false}, {"a healing blow", true}};
    constexpr double heal = 57.0 * (1.0 - 3.0);
    battle::unit::unit_t& defender = floor.unit('p');
    for (const factor_case_t& f : factors) {
        for (const blow_case_t& b : blows) {
            SCOPED_TRACE(std::string(f.name) + ", " + b.name);
            difficulty = {};
            difficulty.factor = f.factor;
            system().difficulty = &difficulty;
            defender.clear_stored_passives();
            if (f.keeps_reductions)
                give_passive(defender, keeps_reductions);
            if (b.heals)
                give_passive(defender, minus_three);
            const auto target = target_of('p', 100.0);
            const logic::blow_t blow{&skill_row, actor.get(), target.get(), &command, nullptr, order.get()};
            EXPECT_EQ(logic::compute_damage(blow, {100.0}).damage, b.heals ? heal : f.hurt);
        }
    }
    system().difficulty = nullptr;
}

TEST_F(DamageStages, AnUnsetExtraMultiplierLeavesTheMultiplierAndIsLoggedOnce)
{
    log_start();
    skill_row.id = 0x10000F02;
    skill_row.reals[2] = std::nanf("");
    give_passive(floor.unit('b'), plus_half);
    const auto target = target_of('b', 100.0);
    const logic::blow_t blow{&skill_row, actor.get(), target.get(), &command};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(logic::compute_damage(blow, {100.0}).damage, std::trunc(57.0 * 1.5));
    // Unset scale and offset read 1 and 0.
    skill_row.reals[0] = std::nanf("");
    skill_row.reals[1] = std::nanf("");
    EXPECT_EQ(logic::compute_damage(blow, {100.0}).damage, std::trunc((40.0 - 5.0) * 1.5));
    const std::string logged = lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: attack row 10000f02");
    EXPECT_EQ(logged,
              "battle\\btLogic: error: attack row 10000f02: real value 3 (the extra multiplier) is unset; the multiplier stays\r\n"
              "battle\\btLogic: error: attack row 10000f02: real value 1 (the scale) is unset; 1 is used\r\n"
              "battle\\btLogic: error: attack row 10000f02: real value 2 (the offset) is unset; 0 is used\r\n");
    EXPECT_FALSE(std::isnan(floor.unit('b').get_hp()));
}

TEST_F(DamageStages, FatalBlowsAndCriticalHitsDrawOnTheirStreamsOnlyWithASubject)
{
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    struct case_t {
        const char* name;
        std::uint8_t byte0, byte1;
        std::int8_t critical, miss, fatal;
        bool skill_flag;
        double max_hp;
    };
    const case_t cases[] = {
        {"a fatal blow by the family", 0, 0x01, 0, 0, 0, false, 1234.0},
        {"bytes summing to 100 or more are shared", 0, 0, 60, 10, 40, false, 100.0},
        {"bytes below 100 are percentages", 0, 0, 30, 0, 20, false, 100.0},
        {"a counterable row skips one critical draw", 0x01, 0, 0, 0, 0, false, 100.0},
        {"the row's skill flag skips nothing", 0x01, 0, 0, 0, 0, true, 100.0},
        {"no chance and no counterable row: no draw", 0, 0, 0, 0, 0, false, 100.0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_bytes(skill_row, c.byte0, c.byte1, 0);
        set_chances(skill_row, c.critical, c.miss, c.fatal);
        skill_row.values[0] = target_family;
        skill_row.flags[4] = c.skill_flag ? 0x80 : 0;
        subject.hit_level = 2;
        subject.fatal = false;
        const auto target = target_of('b', c.max_hp);
        const logic::blow_t blow{&skill_row, actor.get(), target.get(), &command};

        // What the Part's rule gives, from copies of the two streams.
        auto fatal_copy = data::dungeon_record().streams[std::size_t(data::stream_t::fatal)];
        auto critical_copy = data::dungeon_record().streams[std::size_t(data::stream_t::critical)];
        stream_steps_t expected_draws;
        bool fatal = false;
        bool critical = false;
        const std::int32_t sum = c.critical + c.miss + c.fatal;
        if (c.byte1 & 0x01) {
            fatal = true; // the target's family is integer value 1
        } else if (c.fatal != 0) {
            const double p = sum < 100 ? c.fatal / 100.0 : c.fatal / double(c.critical + c.fatal);
            fatal = canonical_double(fatal_copy) < p;
            expected_draws["fatal"] = 2;
        }
        if (!fatal) {
            const double p = c.critical == 0 ? 0.0 : sum < 100 ? c.critical / 100.0 : c.critical / double(c.critical + c.fatal);
            if ((c.byte0 & 0x01) || p > 0.0) {
                std::int64_t steps = 0;
                if (!c.skill_flag) {
                    canonical_double(critical_copy);
                    steps += 2;
                }
                if (p > 0.0) {
                    critical = canonical_double(critical_copy) < p;
                    steps += 2;
                }
                if (steps != 0)
                    expected_draws["critical"] = steps;
            }
        }
        const double expected = fatal ? std::nextafter(std::pow(10.0, std::floor(std::log10(c.max_hp)) + 1.0), 0.0)
                                : critical ? 62.0 // no defence; btConfig 150 and 151 are 0
                                           : 57.0;

        logic::damage_t result;
        const stream_steps_t drawn = streams_drawn_by([&] { result = logic::compute_damage(blow, {100.0, false, &subject}); });
        EXPECT_EQ(drawn, expected_draws);
        EXPECT_EQ(result.damage, expected);
        EXPECT_EQ(subject.fatal, fatal);
        EXPECT_EQ(subject.hit_level, critical ? 3 : 2);
        EXPECT_EQ(result.skill_flag, c.skill_flag);
    }
    // The Part's example: a fatal blow on 1234 maximum hit points.
    EXPECT_EQ(std::nextafter(10000.0, 0.0), 9999.999999999998);
}

TEST_F(DamageStages, TheTurnFlowsAttackOfAUnitTakesTheUnitsOwnStats)
{
    const auto damage = logic::compute_attack(floor.unit('a'), floor.unit('b'), skill_row);
    ASSERT_TRUE(damage.has_value());
    // The unit's own stats and maximum: the plain formula on them.
    const auto a = state_of('a');
    const auto b = state_of('b');
    const double base = a->base_params[1] + a->param_modifiers[1] + a->param_record[1];
    const double defence = b->base_params[2] + b->param_modifiers[2] + b->param_record[2];
    EXPECT_EQ(*damage, std::trunc(std::max(1.5 * base + 2.0 - 0.5 * defence, 1.0)));
}

// A harmful floor object strikes with its own row: without a growth row its stats are the row's
// coefficients; the defence and the target's terms apply, the stages of the attacker's own
// terms (here the race factor against the row's id) do not.
TEST_F(DamageStages, AFloorObjectStrikesWithItsRowsStats)
{
    log_start();
    info::unitinf_t row{};
    row.id = 2100; // the race the target's kind-31 entry names
    row.coefficients[1] = 30.0f;
    row.coefficients[3] = 12.0f;
    const auto object = std::make_shared<battle::unit::lower_t>(
        battle::unit::make_object_init(&system(), *system().serial_counter, row, 1, 1));
    const auto b = state_of('b');
    const double defence = 0.5 * (b->base_params[2] + b->param_modifiers[2] + b->param_record[2]);
    const double by_stat_2 = std::max(1.5 * 30.0 + 2.0 - defence, 1.0);
    struct case_t {
        const char* name;
        std::int32_t row_id;
        std::uint8_t byte0;
        std::vector<std::int32_t> target_passives;
        double expected;
    };
    const case_t cases[] = {
        {"stat 2, scale, offset and defence", 0x10000F03, 0, {}, std::trunc(by_stat_2)},
        {"stat 4", 0x10000F03, 0x02, {}, std::trunc(std::max(1.5 * 12.0 + 2.0 - defence, 1.0))},
        {"the target's terms", 0x10000F03, 0, {plus_half}, std::trunc(by_stat_2 * 1.5)},
        {"no race factor", 0x10000F03, 0, {against_race}, std::trunc(by_stat_2)},
        {"no stat 19 of a floor object", 0x10000F04, 0x04, {}, std::trunc(std::max(2.0 - defence, 1.0))},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        skill_row.id = c.row_id;
        set_bytes(skill_row, c.byte0, 0, 0);
        floor.unit('b').clear_stored_passives();
        for (const std::int32_t id : c.target_passives)
            give_passive(floor.unit('b'), id);
        std::optional<double> damage;
        const stream_steps_t drawn =
            streams_drawn_by([&] { damage = logic::compute_attack(*object, floor.unit('b'), skill_row); });
        EXPECT_EQ(damage, c.expected);
        EXPECT_EQ(drawn, stream_steps_t{});
    }
    EXPECT_EQ(lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: attack row 10000f04"),
              "battle\\btLogic: error: attack row 10000f04: a floor object has no stat of the row's code; 0 is used\r\n");
    object->race = nullptr;
    EXPECT_FALSE(logic::compute_attack(*object, floor.unit('b'), skill_row).has_value());
}

TEST_F(DamageStages, TheInstalledRulesAnswerTheTurnFlowsAttack)
{
    EXPECT_FALSE(logic::rules_port().attack_damage(floor.unit('a'), floor.unit('b'), skill_row))
        << "the port's default knows no attack";
    logic::install_game_rules();
    const auto direct = logic::compute_attack(floor.unit('a'), floor.unit('b'), skill_row);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(logic::rules_port().attack_damage(floor.unit('a'), floor.unit('b'), skill_row), direct);
}

} // namespace
