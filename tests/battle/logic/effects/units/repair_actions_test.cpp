#include "battle/act/suborders/status_suborders.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/effects/units/party_resource_actions.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/units/repair_action.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/floor_controller.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t halving_factor = 0x2C0009A0;  // kind 45, 0.5
constexpr std::int32_t harming_factor = 0x2C0009A1;  // kind 45, -1
constexpr std::int32_t repair_bonus = 0x2C0009A2;    // kind 115, base code 2: p 5, q 1
constexpr std::int32_t gated_bonus = 0x2C0009A3;     // the same with row value 1: p 100, q 0
constexpr std::int32_t chosen_guard = 0x2C0009A4;    // kind 68
constexpr std::int32_t satiety_guard = 0x2C0009A5;   // kind 142
constexpr std::size_t sp_max_variable = 14;

// 'a' acts; 'b' and 'c' are on its side and speak; 'p' is the player, who speaks too.
class PartyEffects : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2100, .side = 0x0100, .hp = 30.0};
        legend.units['c'] = {.race = 2100, .side = 0x0100, .hp = 30.0};
        legend.units['p'] = {.race = 2100, .side = 0x01, .hp = 30.0};
        build({"######", "#abcp#", "######"}, legend);
        order->flag_word |= act::action_t::voice_switch;
        data::set_variable(sp_max_variable, 90);
        data::change_party_record().satiety_max = 100;
    }

    void TearDown() override
    {
        system().difficulty = nullptr;
        ActionTest::TearDown();
    }

    void repair_row(std::int32_t code, std::int32_t base_code, float a, float b, float c)
    {
        skill_row.id = 0x13000970;
        skill_row.effect_kind = 3;
        skill_row.values[0] = code;
        skill_row.values[1] = base_code;
        skill_row.reals[0] = a;
        skill_row.reals[1] = b;
        skill_row.reals[2] = c;
    }

    // The target's snapshot, with a recorded maximum of 100, and its subject hit.
    std::unique_ptr<logic::unit_state_t> hit_target(char letter, act::subject_t*& subject)
    {
        auto state = state_of(letter);
        state->max_hp = 100.0;
        subject = &logic::find_or_add_subject(*order, floor.unit(letter));
        subject->hit_level = 2;
        return state;
    }

    std::string amount(std::int32_t text, char letter, double value) const
    {
        return logic::amount_line(text, floor.unit(letter), value).c_str();
    }
};

TEST_F(PartyEffects, ARepairAddsAtLeastOneAndTruncatesTheRest)
{
    struct case_t {
        const char* name;
        float a, b, c;
        double hp;
    };
    const case_t cases[] = {
        {"zero", 0.0f, 0.0f, 1.0f, 31.0},
        {"negative", 0.0f, -5.0f, 1.0f, 31.0},
        {"below one", 0.0f, 0.5f, 1.0f, 31.0},
        {"fraction dropped", 0.0f, 3.7f, 1.0f, 33.0},
        {"(a x base + b) x c", 0.5f, 2.0f, 2.0f, 64.0}, // (0.5 x 30 + 2) x 2 = 34
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        floor.unit('b').set_hp(30.0, false);
        repair_row(23, 10, c.a, c.b, c.c);
        logic::repair_t repair(context(), skill_row);
        act::subject_t* subject = nullptr;
        const auto target = hit_target('b', subject);
        EXPECT_TRUE(repair.run(*subject, *target));
        EXPECT_EQ(floor.unit('b').get_hp(), c.hp);
        ASSERT_TRUE(subject->hp);
        EXPECT_EQ(log_messages().back(), amount(26, 'b', subject->hp->change));
        subject->hp.reset();
    }
}

TEST_F(PartyEffects, FactorsBonusesAndTheFractionMode)
{
    act::subject_t* subject = nullptr;
    // A kind-45 product that truncates to 0 leaves the hit points alone, and still hits.
    give_passive(floor.unit('b'), halving_factor);
    repair_row(23, 10, 0.0f, 1.0f, 1.0f);
    logic::repair_t halved(context(), skill_row);
    auto target = hit_target('b', subject);
    EXPECT_TRUE(halved.run(*subject, *target));
    EXPECT_EQ(floor.unit('b').get_hp(), 30.0);

    // The acting unit's kind-115 bonus for base code 2: 10 + 1 x 10 + 5; the gated entry counts
    // only with byte 85 bit 2, and then replaces the first.
    give_passive(floor.unit('a'), repair_bonus);
    give_passive(floor.unit('a'), gated_bonus);
    repair_row(23, 2, 1.0f, 0.0f, 1.0f);
    for (const bool gate : {false, true}) {
        SCOPED_TRACE(gate);
        floor.unit('c').set_hp(30.0, false);
        skill_row.flags[85 - 80] = gate ? 0x04 : 0;
        logic::repair_t bonus(context(), skill_row);
        target = hit_target('c', subject);
        target->base_params = {0, 10, 0, 0};
        target->param_modifiers = {};
        target->param_record = {};
        subject->hp.reset();
        EXPECT_TRUE(bonus.run(*subject, *target));
        EXPECT_EQ(floor.unit('c').get_hp(), gate ? 140.0 : 55.0); // 30 + 110 or 30 + 25
    }

    // The fraction mode adds the recorded maximum untruncated.
    floor.unit('c').set_hp(10.0, false);
    repair_row(23, 27, NAN, NAN, NAN);
    logic::repair_t fraction(context(), skill_row);
    target = hit_target('c', subject);
    target->max_hp = 45.5;
    subject->hp.reset();
    EXPECT_TRUE(fraction.run(*subject, *target));
    EXPECT_EQ(floor.unit('c').get_hp(), 55.5);
    EXPECT_EQ(subject->hp->change, 45.5);
}

TEST_F(PartyEffects, AHarmfulRepairSpeaksOfTheHurtThePinchAndTheFall)
{
    struct case_t {
        const char* name;
        float b;
        double hp;
        std::vector<std::int32_t> voices;
    };
    const case_t cases[] = {
        {"across the pinch line", 15.0f, 15.0, {12, 15}},
        {"above it", 5.0f, 25.0, {12}},
        {"to the ground", 40.0f, 0.0, {12, 16}}, // the same side as the acting unit
    };
    give_passive(floor.unit('b'), harming_factor);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        floor.unit('b').set_hp(30.0, false);
        repair_row(23, 10, 0.0f, c.b, 1.0f);
        logic::repair_t repair(context(), skill_row);
        act::subject_t* subject = nullptr;
        const auto target = hit_target('b', subject);
        subject->ids.clear();
        subject->hp.reset();
        EXPECT_TRUE(repair.run(*subject, *target));
        EXPECT_EQ(floor.unit('b').get_hp(), c.hp);
        EXPECT_EQ(subject->ids, c.voices);
        EXPECT_EQ(log_messages().back(), amount(23, 'b', c.b));
    }
    // The quiet flag silences the hurt; a kind-45-free heal of a comrade is thanked.
    floor.unit('b').set_hp(30.0, false);
    skill_row.flags[81 - 80] = 0x20;
    logic::repair_t quiet(context(), skill_row);
    act::subject_t* subject = nullptr;
    auto target = hit_target('b', subject);
    subject->ids.clear();
    EXPECT_TRUE(quiet.run(*subject, *target));
    EXPECT_TRUE(subject->ids.empty());
    logic::repair_t heal(context(), skill_row);
    target = hit_target('c', subject);
    EXPECT_TRUE(heal.run(*subject, *target));
    EXPECT_EQ(subject->ids, std::vector<std::int32_t>{37});
}

TEST_F(PartyEffects, ARepairOfTheGaugesShowsTheirChanges)
{
    data::set_sp(40);
    data::set_satiety(50);
    act::subject_t* subject = nullptr;
    repair_row(24, 10, 0.0f, 7.0f, 1.0f);
    logic::repair_t sp(context(), skill_row);
    auto target = hit_target('p', subject);
    EXPECT_TRUE(sp.run(*subject, *target));
    EXPECT_EQ(data::party_sp(), 47);
    repair_row(25, 10, 0.0f, 3.0f, 1.0f);
    logic::repair_t satiety(context(), skill_row);
    EXPECT_TRUE(satiety.run(*subject, *target));
    EXPECT_EQ(data::party_satiety(), 53);
    // The SP line with the SP repair; with the TP repair only the TP line, though SP changed too.
    const std::vector<std::string> expected{amount(30, 'p', 7), amount(18, 'p', 3)};
    EXPECT_EQ(log_messages(), expected);
}

TEST_F(PartyEffects, ARepairLeavesUnreachedDeadInertAndUnsetTargetsAlone)
{
    act::subject_t* subject = nullptr;
    repair_row(23, 10, 0.0f, 5.0f, 1.0f);
    logic::repair_t repair(context(), skill_row);
    auto target = hit_target('b', subject);
    subject->hit_level = 1;
    EXPECT_FALSE(repair.run(*subject, *target));
    subject->hit_level = 2;
    floor.unit('b').set_hp(0.0, false);
    EXPECT_FALSE(repair.run(*subject, *target));
    EXPECT_EQ(floor.unit('b').get_hp(), 0.0);

    for (const auto& unset : {std::array<float, 2>{NAN, 1.0f}, std::array<float, 2>{1.0f, NAN}}) {
        repair_row(23, 10, 0.0f, unset[0], unset[1]);
        logic::repair_t broken(context(), skill_row);
        target = hit_target('c', subject);
        EXPECT_FALSE(broken.run(*subject, *target));
        EXPECT_EQ(floor.unit('c').get_hp(), 30.0);
    }
    repair_row(info::unset_int, 10, 0.0f, 1.0f, 1.0f);
    logic::repair_t no_code(context(), skill_row);
    EXPECT_FALSE(no_code.run(*subject, *target));
    EXPECT_TRUE(log_messages().empty());
}

TEST_F(PartyEffects, LoweringTpSpeaksAtItsThresholds)
{
    struct case_t {
        const char* name;
        std::int32_t from;
        float amount;
        bool chosen;
        std::vector<std::int32_t> voices;
    };
    const case_t cases[] = {
        {"15 to 5", 15, 10.0f, false, {33}},
        {"25 to 15", 25, 10.0f, false, {33}},
        {"5 to 0", 5, 5.0f, false, {34}},
        {"30 to 25", 30, 5.0f, false, {}},
        {"30 to 25 at a chosen target", 30, 5.0f, true, {13}},
        {"0 to 0 at a chosen target", 0, 0.0f, true, {34}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::set_satiety(c.from);
        command.target_object.reset();
        if (c.chosen)
            command.target_object = floor.shared_unit('b');
        skill_row.effect_kind = 26;
        skill_row.param = 25;
        skill_row.reals[0] = c.amount;
        logic::down_mtg_t lower(context(), skill_row);
        act::subject_t* subject = nullptr;
        const auto target = hit_target('p', subject);
        subject->ids.clear();
        const std::size_t lines = log_messages().size();
        EXPECT_TRUE(lower.run(*subject, *target));
        EXPECT_EQ(data::party_satiety(), std::max(0, c.from - std::int32_t(c.amount)));
        EXPECT_EQ(subject->ids, c.voices);
        EXPECT_EQ(target->gauge_mark, 1);
        // The line only without a chosen target and for a positive amount.
        EXPECT_EQ(log_messages().size() - lines, !c.chosen && c.amount > 0.0f ? 1u : 0u);
    }
}

TEST_F(PartyEffects, LoweringTpIsResistedByPassivesAndTheDifficulty)
{
    skill_row.effect_kind = 26;
    skill_row.param = 25;
    skill_row.reals[0] = 5.0f;
    data::set_satiety(30);
    act::subject_t* subject = nullptr;
    const auto target = hit_target('p', subject);

    // Kind 142 guards without a chosen target, kind 68 with one.
    give_passive(floor.unit('p'), satiety_guard);
    logic::down_mtg_t guarded(context(), skill_row);
    EXPECT_FALSE(guarded.run(*subject, *target));
    command.target_object = floor.shared_unit('b');
    logic::down_mtg_t chosen(context(), skill_row);
    EXPECT_TRUE(chosen.run(*subject, *target));
    EXPECT_EQ(data::party_satiety(), 25);
    give_passive(floor.unit('p'), chosen_guard);
    logic::down_mtg_t both(context(), skill_row);
    EXPECT_FALSE(both.run(*subject, *target));

    // The difficulty's guard spares the player's side.
    floor.unit('p').clear_stored_passives();
    info::difficultyinf_t difficulty{};
    difficulty.flags = 0x20;
    system().difficulty = &difficulty;
    logic::down_mtg_t spared(context(), skill_row);
    EXPECT_FALSE(spared.run(*subject, *target));
    EXPECT_EQ(data::party_satiety(), 25);
}

TEST_F(PartyEffects, AddingTpNeedsADamagedTargetAndReachesThePlayer)
{
    data::set_satiety(40);
    skill_row.effect_kind = 58;
    skill_row.param = 12;
    logic::add_tp_t add(context(), skill_row);
    logic::unit_states_t targets;
    targets.push_back(state_of('b'));
    add.global_after_compute(targets, 2);
    EXPECT_EQ(data::party_satiety(), 40);
    EXPECT_EQ(targets.size(), 1u);

    targets.front()->damage_taken = 3.0;
    add.global_after_compute(targets, 2);
    EXPECT_EQ(data::party_satiety(), 52);
    ASSERT_EQ(targets.size(), 2u); // the player's snapshot appended
    EXPECT_EQ(targets.back()->unit.get(), &floor.unit('p'));
    EXPECT_EQ(log_messages(), std::vector<std::string>{amount(18, 'p', 12)});

    // A loss stops at 0 and tells the whole change of the order.
    skill_row.param = -60;
    logic::add_tp_t take(context(), skill_row);
    take.global_after_compute(targets, 2);
    EXPECT_EQ(data::party_satiety(), 0);
    EXPECT_EQ(log_messages().back(), amount(19, 'p', 48)); // +12 - 60
}

TEST_F(PartyEffects, TheVitalBonusesChangeOnlyByWholeAmounts)
{
    data::dungeon_record_t& record = data::change_dungeon_record();
    record.hp_bonus = 2.0;
    record.satiety_bonus = 99990;
    skill_row.effect_kind = 80;
    struct case_t {
        float real;
        std::int32_t whole;
        double hp_bonus;
        std::int32_t satiety_bonus;
        std::size_t lines;
    };
    const case_t cases[] = {
        {0.7f, 5, 2.0, 99995, 1},                // 0.7 truncates to 0
        {3.5f, info::unset_int, 5.5, 99995, 1},  // the real change as it is
        {NAN, 20, 5.5, 99999, 1},                // held at the bound
        {-1.0f, 0, 4.5, 99999, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.real);
        skill_row.reals[0] = c.real;
        skill_row.param = c.whole;
        logic::append_vital_t vital(context(), skill_row);
        act::subject_t* subject = nullptr;
        const auto target = hit_target('p', subject);
        EXPECT_TRUE(vital.is_hit(*target));
        const std::size_t before = log_messages().size();
        EXPECT_TRUE(vital.run(*subject, *target));
        EXPECT_EQ(data::dungeon_record().hp_bonus, c.hp_bonus);
        EXPECT_EQ(data::dungeon_record().satiety_bonus, c.satiety_bonus);
        EXPECT_EQ(log_messages().size() - before, c.lines);
    }
    EXPECT_EQ(log_messages()[1], amount(309, 'p', 3)); // the number tag holds the truncated change
    const auto shown = std::count_if(order->suborders.begin(), order->suborders.end(), [](const auto& suborder) {
        return dynamic_cast<const act::show_hp_t*>(suborder.get()) != nullptr;
    });
    EXPECT_EQ(shown, 2); // with each real change
    // Not for units off the player's side.
    logic::append_vital_t vital(context(), skill_row);
    act::subject_t* subject = nullptr;
    const auto other = hit_target('b', subject);
    EXPECT_FALSE(vital.is_hit(*other));
    EXPECT_FALSE(vital.run(*subject, *other));
}

TEST_F(PartyEffects, TheHungerCounterAndTheHandedOverSkill)
{
    system().walk_points = 150;
    skill_row.effect_kind = 83;
    logic::reset_hunger_t reset(context(), skill_row);
    logic::unit_states_t targets;
    EXPECT_TRUE(reset.global_before_compute(targets));
    EXPECT_TRUE(reset.marks_effect());
    EXPECT_EQ(system().walk_points, 0);

    const info::skillinf_t* follow_up = info::find_skillinf(0x13000101);
    ASSERT_TRUE(follow_up && follow_up->id == 0x13000101);
    system().scheduled_commands = {{7, 0, 0, 1, 0}};
    skill_row.effect_kind = 84;
    skill_row.values[0] = 0;
    skill_row.param = follow_up->id - 1; // no row has exactly this id
    logic::handover_t missing(context(), skill_row);
    missing.global_after_compute(targets, 2);
    EXPECT_EQ(system().scheduled_commands.size(), 1u);
    skill_row.param = follow_up->id;
    logic::handover_t handover(context(), skill_row);
    handover.global_after_compute(targets, 2);
    ASSERT_EQ(system().scheduled_commands.size(), 2u);
    // The smaller priority comes to the top.
    const battle::scheduled_command_t& top = system().scheduled_commands.front();
    EXPECT_EQ(top.kind, follow_up->id);
    EXPECT_EQ(top.first, 0);
    EXPECT_EQ(top.second, -1);
    EXPECT_EQ(top.priority, 0);
}

// 'b' and 'c' have a maximum of 100 hit points of their own.
class RepairJudge : public PartyEffects {
protected:
    void SetUp() override
    {
        PartyEffects::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2101, .side = 0x0100};
        legend.units['c'] = {.race = 2101, .side = 0x0100};
        legend.units['p'] = {.race = 2100, .side = 0x01, .hp = 30.0};
        build({"######", "#abcp#", "######"}, legend);
    }

    void TearDown() override
    {
        restore_fixture_config();
        PartyEffects::TearDown();
    }

    std::int32_t judge(char user, char candidate)
    {
        return logic::judge_repair(floor.unit(user), floor.unit(candidate), skill_row);
    }

    // Half the unit's maximum: a ratio of exactly 0.5.
    double half_hp(char letter)
    {
        battle::unit::unit_t& unit = floor.unit(letter);
        unit.set_hp(unit.get_max_hp() / 2.0, false);
        return unit.get_hp() / unit.get_max_hp();
    }
};

TEST_F(RepairJudge, TheChanceFollowsTheBoundsAndTheRatio)
{
    repair_row(23, 10, 0.0f, 5.0f, 1.0f);
    ASSERT_EQ(half_hp('b'), 0.5);
    // Equal bounds always give their chance; a ratio above btConfig 34 never repairs.
    write_config_entries({{34, "0.9"}, {36, "1.0"}, {37, "1.0"}});
    EXPECT_EQ(judge('a', 'b'), 0);
    // The skill choice asks the same judge through the kind's class test.
    const logic::class_test_t* test = logic::class_test(3);
    ASSERT_TRUE(test);
    EXPECT_EQ((*test)(floor.unit('a'), floor.unit('b'), skill_row), 0);
    write_config_entries({{34, "0.9"}, {36, "0.0"}, {37, "0.0"}});
    EXPECT_EQ(judge('a', 'b'), 2);
    write_config_entries({{34, "0.25"}, {36, "1.0"}, {37, "1.0"}});
    EXPECT_EQ(judge('a', 'b'), 2);
    // At the bound it may still repair.
    write_config_entries({{34, "0.5"}, {36, "1.0"}, {37, "1.0"}});
    EXPECT_EQ(judge('a', 'b'), 0);
    // A candidate with a repair factor is not repaired.
    half_hp('c');
    give_passive(floor.unit('c'), halving_factor);
    EXPECT_EQ(judge('a', 'c'), 2);
}

TEST_F(RepairJudge, TheDrawComesFromTheSpareStreamMadeFromTheSeeds)
{
    repair_row(23, 10, 0.0f, 5.0f, 1.0f);
    write_config_entries({{34, "0.9"}, {36, "0.5"}, {37, "0.5"}});
    half_hp('b');
    battle::unit::unit_t& user = floor.unit('a');
    ASSERT_FALSE(user.ai().spare_random);
    Xorshift::xorshift_t<64> expected = user.seeds;
    expected.discard(3);
    Xorshift::xorshift_t<64> drawn = expected;
    const bool use = random_chance(drawn, 0.5);
    EXPECT_EQ(judge('a', 'b'), use ? 0 : 2);
    ASSERT_TRUE(user.ai().spare_random);
    EXPECT_EQ(user.ai().spare_random->words, drawn.words);
    // A party gauge counts only with a player on the floor and, for a party user, a player-side candidate.
    data::set_sp(90);
    repair_row(24, 10, 0.0f, 5.0f, 1.0f);
    EXPECT_EQ(judge('a', 'b'), 2); // full SP: above btConfig 34
}

} // namespace
