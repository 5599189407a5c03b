#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/resolver/builtin_actions.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/attack/hug_relocation.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "data/items/item_slot.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t confusion = 0x24000006;
constexpr std::int32_t doubled = 0x24000008;
constexpr std::int32_t special = 0x2400000A; // bad, special, cancels confusion, reflects as itself
constexpr std::int32_t bad_bounds = 0x2400000B;
constexpr std::int32_t fixed = 0x2400000C;
constexpr std::int32_t resists_half = 0x2C000800;
constexpr std::int32_t immune_in_class_0 = 0x2C000801;
constexpr std::int32_t inflicts_doubled = 0x2C000802;
constexpr std::int32_t reflects_surely = 0x2C000803;
constexpr std::int32_t answers_specials = 0x2C000804;
constexpr std::int32_t greedy = 0x2C000805;
constexpr std::int32_t to_allies = 0x2400000D;
constexpr std::int32_t to_enemies = 0x2400000E;
constexpr std::int32_t inflicts_at_5 = 0x2C000810;
constexpr std::int32_t inflicts_at_half = 0x2C000811;
constexpr std::int32_t inflicts_at_0 = 0x2C000812;
constexpr std::int32_t inflicts_without_chance = 0x2C000813;
constexpr std::int32_t reflects_at_1 = 0x2C000814;
constexpr std::int32_t reflects_at_half = 0x2C000815;
constexpr std::int32_t more_turns_of_8_and_6[] = {0x2C000816, 0x2C000817};
constexpr std::int32_t gives_8_twice_as_surely = 0x2C000818;
constexpr std::int32_t takes_8_in_a_hug = 0x2C000819;
constexpr std::int32_t answerable_blow = 0x10000F38;
constexpr std::int32_t unanswerable_blow = 0x10000F39;

class ConditionActions : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['s'] = {.race = 20, .side = 0x0300};
        build({"#######", "#a.b.p#", "#.s...#", "#######"}, legend);
        logic::install_condition_log([this](act::action_t&, battle::unit::unit_t& unit,
                                            const std::vector<std::int32_t>&, const std::vector<std::int32_t>&,
                                            std::int32_t) { logged.push_back(unit.unit_id); });
        logic::relocated_units().clear();
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        logic::install_condition_log({});
        logic::relocated_units().clear();
        ActionTest::TearDown();
    }

    std::unique_ptr<logic::condition_t> condition_action(std::int32_t id, float close, float distant)
    {
        skill_row.effect_kind = 4;
        skill_row.param = id;
        for (std::int32_t& value : skill_row.values)
            value = info::unset_int;
        skill_row.reals[0] = close;
        skill_row.reals[1] = distant;
        skill_row.reals[2] = std::nanf("");
        return std::make_unique<logic::condition_t>(context(), skill_row);
    }

    std::vector<std::int32_t> logged;
};

TEST_F(ConditionActions, TurnsFollowTheTableTheBonusTheSidesAndTheDoubling)
{
    struct case_t {
        const char* name;
        char unit;
        char giver;
        std::int32_t condition;
        std::int32_t column;
        std::int32_t turns;
        std::int32_t bonus;
        std::optional<std::int32_t> expected; // unset: drawn between 2 and 4 on the turn stream
        bool draws;
    };
    const case_t cases[] = {
        {"equal bounds", 'p', 'a', confusion, 0, logic::table_turns, 0, 3, false},
        {"class 1 between unequal bounds", 'b', 'a', confusion, 0, logic::table_turns, 0, std::nullopt, true},
        {"unlimited for a strong foe", 's', 'a', confusion, 0, logic::table_turns, 5, logic::unlimited_turns, false},
        {"strength column 1", 'b', 'a', confusion, 1, logic::table_turns, 0, 5, false},
        {"same side, doubled off the party", 'b', 'a', doubled, 0, logic::table_turns, 0, 10, false},
        {"other side, party unit", 'p', 'a', doubled, 0, logic::table_turns, 0, 3, false},
        {"bonus then the side", 'p', 'a', doubled, 0, logic::table_turns, 2, 5, false},
        {"a negative bonus leaves at least 1", 'p', 'p', doubled, 0, 2, -9, 2, false},
        {"given turns", 'p', 'p', doubled, 0, 7, 0, 8, false},
        {"fixed turns", 'b', 'p', fixed, 0, logic::table_turns, 3, 6, false},
        {"bounds in the wrong order", 'b', 'a', bad_bounds, 0, logic::table_turns, 0, std::nullopt, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        Xorshift::xorshift_t<32> turn_copy = data::dungeon_record().streams[std::size_t(data::stream_t::turn)];
        std::optional<std::int32_t> turns;
        const stream_steps_t drawn = streams_drawn_by([&] {
            turns = logic::condition_turns(floor.unit(c.unit), floor.unit(c.giver), condition_of(c.condition), c.column,
                                           c.turns, c.bonus);
        });
        const stream_steps_t expected_draws = c.draws ? stream_steps_t{{"turn", 1}} : stream_steps_t{};
        EXPECT_EQ(drawn, expected_draws);
        if (c.draws)
            EXPECT_EQ(turns, 2 + std::int32_t(uniform_below(turn_copy, 3)));
        else
            EXPECT_EQ(turns, c.expected);
    }
}

TEST_F(ConditionActions, OnACrowdedFloorFlaggedRowsGiveOtherFoesTheTurnsOfStrongFoes)
{
    constexpr std::int32_t flagged = 0x24000043, plain = 0x24000044;
    struct case_t {
        std::int32_t mode;
        std::int32_t condition;
        char unit;
        std::int32_t turns;
    };
    const case_t cases[] = {
        {3, flagged, 'b', 6}, {3, flagged, 's', 6}, {3, flagged, 'p', 3},
        {3, plain, 'b', 4},   {0, flagged, 'b', 4},
    };
    for (const case_t& c : cases) {
        system().mode_kind = c.mode;
        EXPECT_EQ(logic::condition_turns(floor.unit(c.unit), floor.unit('a'), condition_of(c.condition), 0,
                                         logic::table_turns, 0),
                  c.turns)
            << c.mode << " " << std::hex << c.condition << " " << c.unit;
    }
    system().mode_kind = 0;
}

TEST_F(ConditionActions, TheChanceDecidesWhetherTheResistanceIsAskedAndDrawsFromTheTargetsSideStream)
{
    struct case_t {
        const char* name;
        char target;
        float close;
        std::int32_t passive; // of the target; 0 none
        bool lands;           // when nothing is drawn
        stream_steps_t drawn;
    };
    // 'b' is two cells from 'a', so the distant chance (unset here) falls back to the close one.
    const case_t cases[] = {
        {"100 lands for certain", 'b', 100.0f, resists_half, true, {}},
        {"at least 1 leaves it to the resistance", 'b', 5.0f, 0, true, {}},
        {"the resistance draws on the foe's stream", 'b', 5.0f, resists_half, false, {{"side_b", 2}}},
        {"a chance below 1 draws first", 'p', 0.5f, 0, false, {{"side_a", 2}}},
        {"immune in its class", 'p', 100.0f, immune_in_class_0, false, {}},
        {"no chance fails", 'b', 0.0f, 0, false, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        battle::unit::unit_t& target_unit = floor.unit(c.target);
        target_unit.clear_stored_passives();
        if (c.passive)
            give_passive(target_unit, c.passive);
        const auto state = state_of(c.target);
        const auto action = condition_action(doubled, c.close, std::nanf(""));
        auto& stream = data::change_dungeon_record().stream(c.target == 'p' ? data::stream_t::side_a
                                                                            : data::stream_t::side_b);
        Xorshift::xorshift_t<32> copy = stream;
        bool hit = false;
        EXPECT_EQ(streams_drawn_by([&] { hit = action->is_hit(*state); }), c.drawn);
        if (c.drawn.empty())
            EXPECT_EQ(hit, c.lands);
        else if (c.close < 1.0f)
            EXPECT_EQ(hit, canonical_double(copy) < 0.5); // a passed draw leaves it to no resistance
        else
            EXPECT_EQ(hit, !(canonical_double(copy) < 0.5));
        // Asked again, the same answer without a draw.
        EXPECT_EQ(streams_drawn_by([&] { EXPECT_EQ(action->is_hit(*state), hit); }), stream_steps_t{});
    }
}

TEST_F(ConditionActions, TheDistantChanceHoldsOutsideTheGiversReachAndThePowerOfTheGiverWeakensTheResistance)
{
    // 's' stands beside 'a', 'b' two cells away.
    const auto distant_only = condition_action(doubled, 0.0f, 100.0f);
    EXPECT_FALSE(distant_only->is_hit(*state_of('s')));
    EXPECT_TRUE(distant_only->is_hit(*state_of('b')));

    // One half, doubled by the giver's power, leaves it to the resistance, which falls from one
    // half to a quarter.
    give_passive(floor.unit('a'), gives_8_twice_as_surely);
    give_passive(floor.unit('b'), resists_half);
    Xorshift::xorshift_t<32> copy = data::dungeon_record().streams[std::size_t(data::stream_t::side_b)];
    const bool lands = !(canonical_double(copy) < 0.25);
    const auto powered = condition_action(doubled, 0.5f, std::nanf(""));
    const auto target = state_of('b');
    EXPECT_EQ(streams_drawn_by([&] { EXPECT_EQ(powered->is_hit(*target), lands); }), (stream_steps_t{{"side_b", 2}}));
}

TEST_F(ConditionActions, ARowsConditionTakesItsExtraTurnsAndTheTargetsBonusForThatCondition)
{
    for (const std::int32_t bonus : more_turns_of_8_and_6)
        give_passive(floor.unit('b'), bonus);
    const auto action = condition_action(doubled, 100.0f, 100.0f);
    skill_row.reals[2] = 2.5f; // 0 to 2 more turns
    Xorshift::xorshift_t<32> turns = data::dungeon_record().streams[std::size_t(data::stream_t::turn)];
    const std::int32_t extra = std::int32_t(uniform_below(turns, 3));
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    ASSERT_TRUE(action->run(subject, *target));
    // The table's 4, the extra turns and 2 for condition 8, 1 more on the giver's side, doubled
    // off the party.
    const auto& stored = floor.unit('b').stored_passives();
    const auto entry = std::find_if(stored.begin(), stored.end(),
                                    [](const auto& held) { return held.second.id == doubled; });
    ASSERT_NE(entry, stored.end());
    EXPECT_EQ(entry->second.value, double((4 + extra + 2 + 1) * 2));

    // Condition 18 sets the target's countdown.
    floor.unit('s').ai().countdown = 0;
    const auto counting = condition_action(logic::condition::ai_countdown, 100.0f, 100.0f);
    const auto counted = state_of('s');
    act::subject_t& counted_subject = logic::find_or_add_subject(*order, floor.unit('s'));
    counted_subject.hit_level = 2;
    counting->run(counted_subject, *counted);
    EXPECT_EQ(floor.unit('s').ai().countdown, logic::config::ai_countdown.read());
}

TEST_F(ConditionActions, AUnitThatBeganAHugTakesTheConditionsOfItsHugEntriesAndShowsThem)
{
    give_passive(floor.unit('a'), takes_8_in_a_hug);
    logic::unit_states_t targets;
    const auto hug = logic::make_hug_condition(context());
    auto& after = dynamic_cast<logic::has_global_after_compute_t&>(*hug);
    after.global_after_compute(targets, 2);
    EXPECT_FALSE(floor.unit('a').has_passive_id(doubled)); // no hug begun

    actor->hug_started = true;
    after.global_after_compute(targets, 2);
    EXPECT_TRUE(floor.unit('a').has_passive_id(doubled));
    EXPECT_EQ(logic::find_or_add_subject(*order, floor.unit('a')).hit_level, 2);
    EXPECT_FALSE(actor->condition_added); // cleared by the display
    const auto shown = suborders<act::actor_condition_so>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->unit, floor.unit('a').unit_id);
}

TEST_F(ConditionActions, AGivenConditionCancelsOthersMarksTheSnapshotsAndIsLogged)
{
    battle::unit::unit_t& target_unit = floor.unit('b');
    const auto state = state_of('b');
    logic::add_condition_to_unit(target_unit, floor.unit('a'), condition_of(confusion), 0, 3, 0);
    ASSERT_TRUE(target_unit.has_passive_id(confusion));
    ASSERT_EQ(logic::relocated_units().size(), 1u); // confusion gained
    const auto action = condition_action(special, 100.0f, 100.0f);
    act::subject_t& subject = logic::find_or_add_subject(*order, target_unit);
    subject.hit_level = 2;
    EXPECT_TRUE(action->run(subject, *state));
    EXPECT_TRUE(target_unit.has_passive_id(special));
    EXPECT_FALSE(target_unit.has_passive_id(confusion));
    EXPECT_EQ(logic::relocated_units().size(), 2u); // and lost
    EXPECT_TRUE(state->bad);
    EXPECT_TRUE(state->affected);
    EXPECT_TRUE(state->condition_added);
    EXPECT_EQ(state->special_condition, special);
    EXPECT_EQ(state->special_condition_count, 1);
    EXPECT_EQ(logged, std::vector<std::int32_t>{target_unit.unit_id});

    // A missed subject, a dead target: nothing.
    const auto other = state_of('s');
    act::subject_t& missed = logic::find_or_add_subject(*order, floor.unit('s'));
    EXPECT_FALSE(action->run(missed, *other));
    floor.unit('s').set_hp(0.0, false);
    missed.hit_level = 2;
    EXPECT_FALSE(action->run(missed, *other));
    EXPECT_FALSE(floor.unit('s').has_passive_id(special));
}

TEST_F(ConditionActions, AReflectingTargetTurnsTheConditionBackOntoTheGiver)
{
    skill_row.flags[0x54 - 80] = 0x20;
    give_passive(floor.unit('b'), reflects_surely);
    const auto state = state_of('b');
    const auto action = condition_action(special, 100.0f, 100.0f);
    EXPECT_EQ(logic::roll_reflect(*action, *state), 1);
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    EXPECT_TRUE(action->run(subject, *state));
    EXPECT_FALSE(floor.unit('b').has_passive_id(special));
    EXPECT_TRUE(floor.unit('a').has_passive_id(special));
    EXPECT_TRUE(actor->bad);

    // The acting unit itself never reflects.
    EXPECT_EQ(logic::roll_reflect(*action, *actor), 0);
}

TEST_F(ConditionActions, InflictGivesTheAttackersEntriesAndSpecialConditionsAreAnswered)
{
    give_passive(floor.unit('a'), inflicts_doubled);
    const auto inflict = logic::make_inflict(context(), logic::builtin_row(logic::builtin_kind::inflict));
    logic::unit_states_t targets;
    targets.push_back(state_of('b'));
    logic::unit_state_t& target = *targets.back();
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    EXPECT_FALSE(inflict->run(subject, target)); // not hit
    subject.hit_level = 2;
    EXPECT_EQ(streams_drawn_by([&] { EXPECT_TRUE(inflict->run(subject, target)); }), stream_steps_t{});
    // The table's 4 turns, 2 more from the entry, 1 more on the giver's side, doubled off the party.
    const auto& stored = floor.unit('b').stored_passives();
    const auto entry = std::find_if(stored.begin(), stored.end(),
                                    [](const auto& held) { return held.second.id == doubled; });
    ASSERT_NE(entry, stored.end());
    EXPECT_EQ(entry->second.value, 14.0);

    // With a leading row, an item of kind 6 used brings its own entries instead.
    const info::skillinf_t leading{};
    const auto item = std::make_shared<data::item_t>(info::find_unitinf(310));
    ASSERT_EQ(item->kind(), 6);
    battle::turn_command_t use(item, &skill_row, 0);
    logic::action_context_t item_context = context();
    item_context.command = &use;
    item_context.leading_row = &leading;
    const auto thrown = logic::make_inflict(item_context, logic::builtin_row(logic::builtin_kind::inflict));
    floor.unit('b').clear_stored_passives();
    EXPECT_TRUE(thrown->run(subject, target));
    EXPECT_TRUE(floor.unit('b').has_passive_id(fixed));
    EXPECT_FALSE(floor.unit('b').has_passive_id(doubled));

    // A unit with kind 114 that took a special condition answers with condition 8 and shows it.
    floor.unit('s').clear_stored_passives();
    give_passive(floor.unit('s'), answers_specials);
    targets.push_back(state_of('s'));
    logic::unit_state_t& answering = *targets.back();
    const auto action = condition_action(special, 100.0f, 100.0f);
    act::subject_t& hit = logic::find_or_add_subject(*order, floor.unit('s'));
    hit.hit_level = 2;
    ASSERT_TRUE(action->run(hit, answering));
    const std::size_t suborders = order->suborders.size();
    const auto bad = logic::make_bad_condition(context());
    dynamic_cast<logic::has_global_after_compute_t&>(*bad).global_after_compute(targets, 2);
    EXPECT_TRUE(floor.unit('s').has_passive_id(doubled));
    EXPECT_FALSE(answering.condition_added); // cleared by the display
    EXPECT_GT(order->suborders.size(), suborders);
}

TEST_F(ConditionActions, InflictedChancesDecideBeforeTheResistanceAndDrawOnTheTargetsSideStream)
{
    log_start();
    struct case_t {
        const char* name;
        std::int32_t entry; // of the acting unit
        double chance;
        bool resists; // 'b' resists condition 8 by half
    };
    const case_t cases[] = {
        {"100 lands without any draw", inflicts_doubled, 100.0, true},
        {"5 leaves it to the resistance", inflicts_at_5, 5.0, true},
        {"5 without resistance lands without a draw", inflicts_at_5, 5.0, false},
        {"one half draws before the resistance", inflicts_at_half, 0.5, true},
        {"0 never lands", inflicts_at_0, 0.0, true},
        {"no chance never lands", inflicts_without_chance, std::nan(""), true},
    };
    // The roll is asked before the resistance is summed and again after it; a chance below 1 draws
    // each time, the resistance once, every draw taking two outputs of the stream.
    const auto expected = [](Xorshift::xorshift_t<32> stream, double chance, double resistance) {
        std::int32_t outputs = 0;
        const auto roll = [&] {
            if (!(chance > 0.0))
                return -1;
            if (chance >= 100.0)
                return 1;
            if (chance >= 1.0)
                return 0;
            outputs += 2;
            return canonical_double(stream) < chance ? 0 : -1;
        };
        if (roll() < 0)
            return std::pair{false, outputs};
        if (const int verdict = roll(); verdict != 0)
            return std::pair{verdict > 0, outputs};
        if (resistance <= 0.0)
            return std::pair{true, outputs};
        outputs += 2;
        return std::pair{!(canonical_double(stream) < resistance), outputs};
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char letter : {'a', 'b'})
            floor.unit(letter).clear_stored_passives();
        give_passive(floor.unit('a'), c.entry);
        if (c.resists)
            give_passive(floor.unit('b'), resists_half);
        const auto [lands, outputs] =
            expected(data::dungeon_record().streams[std::size_t(data::stream_t::side_b)], c.chance, c.resists ? 0.5 : 0.0);
        const auto inflict = logic::make_inflict(context(), logic::builtin_row(logic::builtin_kind::inflict));
        const auto target = state_of('b');
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
        subject.hit_level = 2;
        bool given = false;
        const stream_steps_t drawn = streams_drawn_by([&] { given = inflict->run(subject, *target); });
        const stream_steps_t expected_draws = outputs ? stream_steps_t{{"side_b", outputs}} : stream_steps_t{};
        EXPECT_EQ(drawn, expected_draws);
        EXPECT_EQ(given, lands);
        EXPECT_EQ(floor.unit('b').has_passive_id(doubled), lands);
        if (c.entry == inflicts_without_chance) { // told once, however often it is met
            EXPECT_FALSE(inflict->run(subject, *target));
        }
    }
    EXPECT_EQ(lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: passive row 2c000813"),
              "battle\\btLogic: error: passive row 2c000813 has no chance for target class 1; its condition is not given\r\n");
}

TEST_F(ConditionActions, AReflectChanceDrawsOnTheReflectStreamOnlyForBlowsTheTargetMayAnswer)
{
    struct case_t {
        const char* name;
        std::int32_t skill;
        std::int32_t passive; // of the target
        bool turned_back_row; // the action's row carries byte 0x54 bit 5
        std::optional<std::int32_t> answer; // unset: 2 when the reflect draw is below one half, else 0
        stream_steps_t drawn;
    };
    const case_t cases[] = {
        {"a chance of 1 turns it back without a draw", answerable_blow, reflects_at_1, true, 2, {}},
        {"one half draws on the reflect stream", answerable_blow, reflects_at_half, true, std::nullopt, {{"reflect", 2}}},
        {"a blow the target may not answer", unanswerable_blow, reflects_at_1, true, 0, {}},
        {"a row that is never turned back", answerable_blow, reflects_at_1, false, 0, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        skill_row.id = c.skill;
        skill_row.flags[0x54 - 80] = c.turned_back_row ? 0x20 : 0;
        floor.unit('b').clear_stored_passives();
        give_passive(floor.unit('b'), c.passive);
        Xorshift::xorshift_t<32> copy = data::dungeon_record().streams[std::size_t(data::stream_t::reflect)];
        const std::int32_t expected = c.answer ? *c.answer : (canonical_double(copy) < 0.5 ? 2 : 0);
        const auto state = state_of('b');
        const auto action = condition_action(special, 100.0f, 100.0f);
        EXPECT_EQ(streams_drawn_by([&] { EXPECT_EQ(logic::roll_reflect(*action, *state), expected); }), c.drawn);
        // Asked again, the same answer without a draw.
        EXPECT_EQ(streams_drawn_by([&] { EXPECT_EQ(logic::roll_reflect(*action, *state), expected); }), stream_steps_t{});
    }
}

TEST_F(ConditionActions, AGreedyTargetTakesTheFirstOfTheShuffledConditions)
{
    skill_row.effect_kind = 47;
    skill_row.param = 4; // turns
    skill_row.values[0] = doubled;
    skill_row.values[1] = special;
    skill_row.values[2] = info::unset_int;
    skill_row.values[3] = info::unset_int;
    logic::greed_t greed(context(), skill_row);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    EXPECT_FALSE(greed.run(subject, *target)); // without passive kind 78
    give_passive(floor.unit('b'), greedy);
    Xorshift::xorshift_t<32> copy = data::dungeon_record().streams[std::size_t(data::stream_t::chance)];
    const bool swapped = uniform_below(copy, 2) == 0;
    EXPECT_EQ(streams_drawn_by([&] { EXPECT_TRUE(greed.run(subject, *target)); }), (stream_steps_t{{"chance", 1}}));
    EXPECT_EQ(floor.unit('b').has_passive_id(special), swapped);
    EXPECT_EQ(floor.unit('b').has_passive_id(doubled), !swapped);
    EXPECT_TRUE(target->condition_added);
}

TEST_F(ConditionActions, ConditionsAreCopiedToTheSideTheirRowsAllow)
{
    for (const std::int32_t id : {to_allies, to_enemies})
        logic::add_condition_to_unit(floor.unit('a'), floor.unit('a'), condition_of(id), 0, 3, 0);
    skill_row.effect_kind = 61;
    logic::copy_conditions_t copy(context(), skill_row);
    EXPECT_EQ(logic::judge_copy_conditions(floor.unit('a'), floor.unit('b')), 0);
    for (const char letter : {'b', 'p'}) {
        const auto target = state_of(letter);
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        subject.hit_level = 2;
        EXPECT_TRUE(copy.run(subject, *target));
        EXPECT_EQ(floor.unit(letter).has_passive_id(to_allies), letter == 'b');
        EXPECT_EQ(floor.unit(letter).has_passive_id(to_enemies), letter == 'p');
    }
    EXPECT_EQ(logic::judge_copy_conditions(floor.unit('a'), floor.unit('b')), 2);
    EXPECT_EQ(logic::judge_copy_conditions(floor.unit('a'), floor.unit('p')), 2);
    EXPECT_EQ(logged.size(), 2u);
    // Never onto the acting unit itself.
    act::subject_t& own = logic::find_or_add_subject(*order, floor.unit('a'));
    own.hit_level = 2;
    EXPECT_FALSE(copy.run(own, *actor));
}

TEST_F(ConditionActions, TheHoldBeginsAHugTheGiverFacesAndBringsTheHeldUnitOntoItsFootprint)
{
    // 'W' is two cells wide and holds 'b'; 'b' stands below its right cell.
    legend_t legend = enemies("ab");
    legend.units['W'] = {.race = 190, .side = 0x0300, .facing = 0};
    build({"######", "#W.a.#", "#....#", "#.b..#", "######"}, legend);
    battle::unit::unit_t& holder = floor.unit('W');
    order = battle::logic::make_action_order(act::user_t(holder, false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('W');
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    skill_row.effect_kind = 4;
    const auto action = std::make_unique<logic::condition_t>(context(), skill_row);
    const logic::give_result_t given = logic::give_condition(*action, subject, *target, condition_of(battle::logic::condition::hold));
    EXPECT_TRUE(given.added);
    EXPECT_EQ(holder.hug.held_unit(), floor.shared_unit('b'));
    EXPECT_TRUE(actor->hug_started);
    // Towards the held unit, which moved onto the holder's nearest footprint cell.
    EXPECT_EQ(holder.dir, 4);
    EXPECT_EQ(order->facing, 4);
    const stratum::cell_box held_box{2, 2, 3, 3};
    EXPECT_EQ(floor.unit('b').area, held_box);
    EXPECT_EQ(subject.second_area, act::area_of(held_box));
    EXPECT_TRUE(order->relocations.empty());
    const act::begin_hug_so* begun = nullptr;
    for (const auto& suborder : order->suborders)
        if (const auto* hug = dynamic_cast<const act::begin_hug_so*>(suborder.get()))
            begun = hug;
    ASSERT_TRUE(begun);
    EXPECT_EQ(begun->holder, holder.unit_id);
    EXPECT_EQ(begun->held, floor.unit('b').unit_id);
    ASSERT_FALSE(logic::relocated_units().empty());
    EXPECT_EQ(logic::relocated_units().back(), floor.shared_unit('b'));
    // A unit in a hug takes no second hold, and gives none: neither the holder nor the held.
    EXPECT_FALSE(logic::can_take_condition(floor.unit('b'), condition_of(battle::logic::condition::hold)));
    for (const char giver : {'W', 'b'}) {
        SCOPED_TRACE(giver);
        EXPECT_FALSE(logic::add_condition_to_unit(floor.unit('a'), floor.unit(giver), condition_of(battle::logic::condition::hold),
                                                  0, 3, 0)
                         .added);
        EXPECT_FALSE(floor.unit('a').has_passive_id(battle::logic::condition::hold));
        EXPECT_EQ(holder.hug.held_unit(), floor.shared_unit('b'));
    }
}

TEST_F(ConditionActions, AWideHolderBringsAWideHeldUnitOntoTheFirstOfTwoNearestCellsAndGivesNoSecondHold)
{
    // 'W' and 'B' are two cells wide; the centre of 'B' lies halfway between the holder's two
    // lower cells.
    legend_t legend = enemies("a");
    legend.units['W'] = {.race = 190, .side = 0x0300, .facing = 0};
    legend.units['B'] = {.race = 190, .side = 0x0100};
    build({"#######", "#W...a#", "#.....#", "#B....#", "#.....#", "#######"}, legend);
    battle::unit::unit_t& holder = floor.unit('W');
    order = battle::logic::make_action_order(act::user_t(holder, false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('W');
    skill_row.effect_kind = 4;
    const auto action = std::make_unique<logic::condition_t>(context(), skill_row);
    const auto held = state_of('B');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('B'));
    ASSERT_TRUE(logic::give_condition(*action, subject, *held, condition_of(battle::logic::condition::hold)).added);
    const stratum::cell_box held_box{1, 2, 3, 4};
    EXPECT_EQ(floor.unit('B').area, held_box);
    EXPECT_EQ(subject.second_area, act::area_of(held_box));

    // The holder is in a hug now: its hold on another unit gives nothing and tells nothing.
    const std::size_t suborders = order->suborders.size();
    const auto other = state_of('a');
    act::subject_t& other_subject = logic::find_or_add_subject(*order, floor.unit('a'));
    const logic::give_result_t refused =
        logic::give_condition(*action, other_subject, *other, condition_of(battle::logic::condition::hold));
    EXPECT_FALSE(refused.done);
    EXPECT_FALSE(refused.added);
    EXPECT_FALSE(other->condition_added);
    EXPECT_EQ(order->suborders.size(), suborders);
}

TEST_F(ConditionActions, AConditionClearingTheCurableOnesKeepsItself)
{
    constexpr std::int32_t clears_curable = 0x2400000F;
    battle::unit::unit_t& target = floor.unit('b');
    logic::add_condition_to_unit(target, floor.unit('a'), condition_of(confusion), 0, 3, 0);
    ASSERT_TRUE(target.has_passive_id(confusion));
    EXPECT_TRUE(logic::add_condition_to_unit(target, floor.unit('a'), condition_of(clears_curable), 0, 3, 0).added);
    EXPECT_FALSE(target.has_passive_id(confusion));
    EXPECT_TRUE(target.has_passive_id(clears_curable));
}

TEST_F(ConditionActions, ARelocationNoSubjectStandsForGoesIntoTheOrdersMap)
{
    const stratum::cell_box before{9, 9, 10, 10};
    logic::record_relocation(*order, logic::find_or_add_subject(*order, floor.unit('b')), floor.unit('p'), before);
    ASSERT_EQ(order->relocations.count(floor.unit('p').unit_id), 1u);
    const auto& entry = order->relocations.at(floor.unit('p').unit_id);
    EXPECT_EQ(entry.first, act::area_of(before));
    EXPECT_EQ(entry.second, act::area_of(floor.unit('p').area));
    // A second move keeps the first box before.
    floor.unit('p').area = {4, 2, 5, 3};
    logic::record_relocation(*order, logic::find_or_add_subject(*order, floor.unit('b')), floor.unit('p'), {1, 1, 2, 2});
    EXPECT_EQ(order->relocations.at(floor.unit('p').unit_id).first, act::area_of(before));
    EXPECT_EQ(order->relocations.at(floor.unit('p').unit_id).second, act::area_of(floor.unit('p').area));
}

TEST_F(ConditionActions, MessagesTellANewConditionFromOneHeldAndShowTheNameAsItIs)
{
    battle::bt_text_table_t& texts = battle::bt_text_table();
    texts.needs_load = false;
    texts.groups[battle::bt_text_message_group].texts[53] = "<unit> again";
    texts.groups[battle::bt_text_message_group].texts[54] = "<unit> anew";
    texts.groups[battle::bt_text_name_group].texts[2030] = "Rat $1 \\0 $&"; // replacement patterns
    texts.groups[battle::bt_text_name_group].texts[20] = "Quiet";
    legend_t legend = enemies("aq");
    legend.units['v'] = {.race = 2030, .side = 0x0100, .facing = 3}; // its row speaks
    build({"#####", "#avq#", "#####"}, legend);
    skill_row.effect_kind = 4;
    const auto action = std::make_unique<logic::condition_t>(context(), skill_row);
    const auto messages = [&] {
        std::vector<std::string> lines;
        for (const auto& suborder : order->suborders)
            if (const auto* line = dynamic_cast<const act::show_log_t<4>*>(suborder.get()))
                lines.emplace_back(line->message.c_str());
        return lines;
    };
    for (const char letter : {'v', 'q'}) {
        const auto target = state_of(letter);
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        Xorshift::xorshift_t<32> directions = data::dungeon_record().streams[std::size_t(data::stream_t::direction)];
        const std::int32_t facing = floor.unit(letter).dir;
        EXPECT_EQ(streams_drawn_by([&] { logic::give_condition(*action, subject, *target, condition_of(confusion)); }),
                  (stream_steps_t{{"turn", 1}, {"direction", 1}}));
        const std::int32_t drawn = std::int32_t(uniform_below(directions, 8));
        EXPECT_EQ(floor.unit(letter).dir, drawn == facing ? 7 : drawn);
        // Given again: the held text, no new facing.
        EXPECT_EQ(streams_drawn_by([&] { logic::give_condition(*action, subject, *target, condition_of(confusion)); }),
                  (stream_steps_t{{"turn", 1}}));
        const std::vector<std::int32_t> voices = letter == 'v' ? std::vector<std::int32_t>{23, 23} : std::vector<std::int32_t>{};
        EXPECT_EQ(subject.condition_voices, voices);
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"[ff8000]Rat $1 \\0 $&[] anew", "[ff8000]Rat $1 \\0 $&[] again",
                                                    "[ff8000]Quiet[] anew", "[ff8000]Quiet[] again"}));
}

TEST_F(ConditionActions, TheAiJudgesAConditionByWhatTheCandidateHoldsAndResists)
{
    skill_row.param = doubled;
    EXPECT_EQ(logic::judge_condition(floor.unit('a'), floor.unit('b'), skill_row), 0);
    give_passive(floor.unit('p'), immune_in_class_0);
    EXPECT_EQ(logic::judge_condition(floor.unit('a'), floor.unit('p'), skill_row), 0); // other side: not asked
    EXPECT_EQ(logic::judge_condition(floor.unit('p'), floor.unit('p'), skill_row), 2);
    logic::add_condition_to_unit(floor.unit('b'), floor.unit('a'), condition_of(doubled), 0, 3, 0);
    EXPECT_EQ(logic::judge_condition(floor.unit('a'), floor.unit('b'), skill_row), 2); // held already
    skill_row.param = 0x2400FFFF;
    EXPECT_EQ(logic::judge_condition(floor.unit('a'), floor.unit('s'), skill_row), 2);
}

} // namespace
