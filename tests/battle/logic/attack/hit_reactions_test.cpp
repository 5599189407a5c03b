#include "battle/act/action/action.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/attack/attack_test.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"

#include <cmath>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t condition_6 = 0x24000006;
constexpr std::int32_t condition_8 = 0x24000008;
constexpr std::int32_t condition_25 = 0x24000019;
constexpr std::int32_t hold_condition = 0x24000007;
constexpr std::int32_t shakes_6_first = 0x2C000F13; // kind 55, condition 6 at 0.5
constexpr std::int32_t shakes_6_second = 0x2C000F14;
constexpr std::int32_t shakes_8 = 0x2C000F15; // kind 55, condition 8 surely
constexpr std::int32_t lets_go = 0x2C000F16;  // kind 73, surely
constexpr std::int32_t drains_10 = 0x2C000F17; // kind 53
constexpr std::int32_t drains_3 = 0x2C000F18;
constexpr std::int32_t drains_8 = 0x2C000F19;
constexpr std::int32_t drains_hp = 0x2C000F1A;     // kind 19, 4 %
constexpr std::int32_t breaks_up = 0x2C000F1B;     // kind 48
constexpr std::int32_t counters = 0x2C000F1C;      // kind 46: 0x10000F10
constexpr std::int32_t counters_surely = 0x2C000F1D; // kind 46: 0x10000F11, also without damage
constexpr std::int32_t counters_vainly = 0x2C000F20; // kind 46: 0x10000F12, also without damage
constexpr std::int32_t transforms = 0x2C000F1E;    // kind 81
constexpr std::int32_t splits = 0x2C000F1F;        // kind 49

// 'a' strikes 'b' (both foes; 'b' speaks); 'p' is the player, 'h' may hold 'b'.
class HitReactions : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2111, .side = 0x0100, .hp = 100.0};
        legend.units['h'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['p'] = {.race = 2100, .side = 0x01, .hp = 100.0};
        build({"#######", "#a.bhp#", "#######"}, legend);
        set_actor_stats({0, 40, 0, 0});
        plain_attack_row(0x10000F31, 1.0f, 0.0f);
        skill_row.param = 0x01; // counterable
        logic::install_condition_log([this](act::action_t&, battle::unit::unit_t& unit, const std::vector<std::int32_t>&,
                                            const std::vector<std::int32_t>&, std::int32_t) { logged.push_back(unit.unit_id); });
    }
    void TearDown() override
    {
        logic::install_condition_log({});
        AttackTest::TearDown();
    }

    std::unique_ptr<logic::attack_t> attack() { return std::make_unique<logic::attack_t>(context(), skill_row); }

    std::unique_ptr<logic::unit_state_t> target_of(char letter)
    {
        auto state = state_of(letter);
        state->max_hp = 100.0;
        return state;
    }


    static bool flag_of(const act::show_log_t<0>* line)
    {
        return *std::static_pointer_cast<bool>(line->extra);
    }

    std::vector<std::int32_t> logged;
};

TEST_F(HitReactions, EachGroupedConditionIsDrawnForUntilItsFirstSuccessAndCondition25AlwaysGoes)
{
    battle::unit::unit_t& b = floor.unit('b');
    for (const std::int32_t id : {condition_6, condition_8, condition_25})
        give_passive(b, id);
    for (const std::int32_t id : {shakes_6_first, shakes_6_second, shakes_8})
        give_passive(b, id);
    const auto state = target_of('b');
    const logic::attack_params_t params(skill_row);
    // A foe draws on the second reaction stream: condition 6 until the first of two draws below
    // 0.5 succeeds; condition 8 without a draw.
    auto copy = data::dungeon_record().streams[std::size_t(data::stream_t::reaction_b)];
    bool shaken = canonical_double(copy) < 0.5;
    std::int64_t outputs = 2;
    if (!shaken) {
        shaken = canonical_double(copy) < 0.5;
        outputs += 2;
    }
    bool removed = false;
    EXPECT_EQ(streams_drawn_by([&] { removed = logic::break_conditions_on_hit(*order, b, state.get(), 0, &params); }),
              (stream_steps_t{{"reaction_b", outputs}}));
    EXPECT_TRUE(removed);
    EXPECT_EQ(b.has_passive_id(condition_6), !shaken);
    EXPECT_FALSE(b.has_passive_id(condition_8));
    EXPECT_FALSE(b.has_passive_id(condition_25));
    EXPECT_TRUE(state->condition_added);
    EXPECT_EQ(logged, std::vector<std::int32_t>{b.unit_id}); // one log of the changes
}

TEST_F(HitReactions, ATargetWithoutConditionsStillLetsItsHolderRoll)
{
    battle::unit::unit_t& b = floor.unit('b');
    battle::unit::unit_t& h = floor.unit('h');
    const auto hug = battle::unit::begin_hug(b, h);
    give_passive(h, hold_condition);
    give_passive(h, lets_go);
    ASSERT_EQ(logic::holder_of(b).get(), &h);
    const auto state = target_of('b');
    EXPECT_FALSE(logic::break_conditions_on_hit(*order, b, state.get(), 0, nullptr));
    EXPECT_FALSE(h.has_passive_id(hold_condition));
    EXPECT_EQ(logged, std::vector<std::int32_t>{h.unit_id});
}

TEST_F(HitReactions, SatietyDrainsGiveTheirVoicesAtTheLines)
{
    struct case_t {
        const char* name;
        std::int32_t drain;
        std::int32_t satiety;
        std::vector<std::int32_t> voices;
    };
    const case_t cases[] = {
        {"from 25 to 15", drains_10, 25, {33}},
        {"from 15 to 12", drains_3, 15, {}},
        {"from 5 to -3", drains_8, 5, {34}},
    };
    data::change_party_record().satiety_max = 100;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        floor.unit('a').clear_stored_passives();
        give_passive(floor.unit('a'), c.drain);
        data::set_satiety(c.satiety);
        const auto action = attack();
        const auto target = target_of('p');
        act::subject_t subject(floor.unit('p'));
        const stream_steps_t drawn = streams_drawn_by(
            [&] { logic::drain_satiety(*action, {&subject, target.get(), actor.get(), 10.0, 100.0}); });
        EXPECT_EQ(drawn, stream_steps_t{}); // chances of 1 draw nothing
        EXPECT_EQ(subject.ids, c.voices);
        ASSERT_TRUE(subject.change);
    }
    // Foes have no satiety to drain.
    act::subject_t foe(floor.unit('b'));
    const auto action = attack();
    const auto target = target_of('b');
    logic::drain_satiety(*action, {&foe, target.get(), actor.get(), 10.0, 100.0});
    EXPECT_FALSE(foe.change);
}

TEST_F(HitReactions, AnHpDrainHealsAtLeastOnePoint)
{
    give_passive(floor.unit('a'), drains_hp);
    floor.unit('a').set_hp(50.0, false);
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(floor.unit('b'));
    // 4 % of 10 is 0.4: one point. One satiety draw is skipped first (the row has no skill flag).
    EXPECT_EQ(streams_drawn_by(
                  [&] { logic::drain_hp(*action, {&subject, target.get(), actor.get(), 10.0, 100.0}); }),
              (stream_steps_t{{"satiety", 2}}));
    EXPECT_EQ(floor.unit('a').get_hp(), 51.0);
    act::subject_t& own = logic::find_or_add_subject(*order, floor.unit('a'));
    ASSERT_TRUE(own.hp);
    EXPECT_EQ(own.hp->change, 1.0);
    EXPECT_EQ(log_lines().size(), 1u);
}

TEST_F(HitReactions, TheGroupSplitChanceIsNotClamped)
{
    struct case_t {
        std::int32_t hits;
        float expected;
    };
    // The Part's entry: N = 3, top = 8, low 0.1, high 0.6.
    const case_t cases[] = {
        {3, 0.1f},
        {5, 0.1f + (0.6f - 0.1f) * (2.0f / 5.0f)},
        {8, 0.6f},
        {10, 0.1f + (0.6f - 0.1f) * (7.0f / 5.0f)},
    };
    for (const case_t& c : cases)
        EXPECT_FLOAT_EQ(logic::group_split_chance(c.hits, 3, 8.0f, 0.1f, 0.6f), c.expected) << c.hits << " hits";
    EXPECT_FLOAT_EQ(logic::group_split_chance(10, 3, 8.0f, 0.1f, 0.6f), 0.8f);

    // The fixture's entry: from 0.2 at 3 hits to 0.8 at 8: below 3 nothing, at 10 a certain
    // break (1.04) without a draw, at 5 one draw of the group stream.
    battle::unit::unit_t& b = floor.unit('b');
    give_passive(b, breaks_up);
    const auto player = state_of('p');
    const logic::action_context_t by_player{order.get(), player.get(), &identified, &command, nullptr};
    logic::attack_t action(by_player, skill_row);
    const auto target = target_of('b');
    act::subject_t subject(b);
    const logic::blow_outcome_t blow{&subject, target.get(), player.get(), 10.0, 100.0};

    b.ai().points = 2;
    EXPECT_EQ(streams_drawn_by([&] { logic::note_split_group(action, blow); }), stream_steps_t{});
    EXPECT_FALSE(target->group_record);

    b.ai().points = 10;
    EXPECT_EQ(streams_drawn_by([&] { logic::note_split_group(action, blow); }), stream_steps_t{});
    ASSERT_TRUE(target->group_record);
    ASSERT_EQ(target->group_record->rows.size(), 1u); // only the first parameter names a row
    EXPECT_EQ(target->group_record->rows[0]->id, 2100);
    EXPECT_EQ(b.ai().points, 0);

    target->group_record.reset();
    b.ai().points = 5;
    EXPECT_EQ(streams_drawn_by([&] { logic::note_split_group(action, blow); }), (stream_steps_t{{"group", 2}}));
    // A foe's own blow does not break it up.
    target->group_record.reset();
    b.ai().points = 10;
    logic::note_split_group(*attack(), blow);
    EXPECT_FALSE(target->group_record);
}

TEST_F(HitReactions, TheTransformAndThePairAreNotedBelowTheirRatios)
{
    battle::unit::unit_t& b = floor.unit('b');
    give_passive(b, transforms);
    give_passive(b, splits);
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(b);
    b.set_hp(60.0, false);
    logic::note_transform({&subject, target.get(), actor.get(), 10.0, 70.0});
    logic::note_split_pair(*action, {&subject, target.get(), actor.get(), 10.0, 70.0});
    EXPECT_EQ(target->transform_row, nullptr);
    EXPECT_FALSE(target->pair_record);

    b.set_hp(40.0, false);
    logic::note_transform({&subject, target.get(), actor.get(), 10.0, 50.0});
    logic::note_split_pair(*action, {&subject, target.get(), actor.get(), 10.0, 50.0});
    ASSERT_NE(target->transform_row, nullptr);
    EXPECT_EQ(target->transform_row->id, 2100);
    ASSERT_TRUE(target->pair_record);
    EXPECT_EQ(target->pair_record->rows.size(), 2u);
    EXPECT_DOUBLE_EQ(target->pair_record->ratio, 0.4 / 0.5);
}

TEST_F(HitReactions, ACounterBlowHitsTheAttackerAndHidesTheAttackersLine)
{
    give_passive(floor.unit('b'), counters);
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(floor.unit('b'));
    logic::counter_attack(*action, {&subject, target.get(), actor.get(), 10.0, 100.0});
    // A fixed 5 against no defence; the counter's condition 8 lands surely.
    EXPECT_EQ(floor.unit('a').get_hp(), 95.0);
    EXPECT_TRUE(floor.unit('a').has_passive_id(condition_8));
    const auto lines = log_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_FALSE(flag_of(lines[0])); // the attacker's announcement: hidden by the counter blow
    EXPECT_TRUE(flag_of(lines[1]));  // the target's
    const auto* effect = dynamic_cast<const act::singly_so*>(order->suborders.back().get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->fields.row_id, 0x01000005);
    EXPECT_EQ(effect->fields.serial, floor.unit('b').unit_id);
}

TEST_F(HitReactions, AConditionCounterAnswersEvenWithoutDamage)
{
    give_passive(floor.unit('b'), counters_surely);
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(floor.unit('b'));
    logic::counter_attack(*action, {&subject, target.get(), actor.get(), 0.0, 100.0});
    EXPECT_TRUE(floor.unit('a').has_passive_id(condition_8));
    EXPECT_EQ(floor.unit('a').get_hp(), 100.0);
    const auto lines = log_lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_FALSE(flag_of(lines[0])); // a given condition hides the attacker's announcement
    EXPECT_TRUE(flag_of(lines[1]));
}

TEST_F(HitReactions, AFailedCounterConditionAnnouncesTheTargetAgain)
{
    give_passive(floor.unit('b'), counters_vainly);
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(floor.unit('b'));
    logic::counter_attack(*action, {&subject, target.get(), actor.get(), 0.0, 100.0});
    EXPECT_FALSE(floor.unit('a').has_passive_id(condition_8));
    // L1, L2, the failure line, the target's line again: every shown flag stays.
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(flag_of(lines[0]));
    EXPECT_TRUE(flag_of(lines[1]));
    EXPECT_FALSE(lines[2]->extra);
    EXPECT_TRUE(flag_of(lines[3]));
}

TEST_F(HitReactions, AGangBlowSetsOffNeitherDrainNorCounter)
{
    give_passive(floor.unit('a'), drains_hp);
    give_passive(floor.unit('b'), counters);
    floor.unit('a').set_hp(50.0, false);
    skill_row.param = 0x01 | 0x1000; // counterable gang attack
    const auto action = attack();
    const auto target = target_of('b');
    act::subject_t subject(floor.unit('b'));
    const stream_steps_t drawn = streams_drawn_by(
        [&] { logic::run_hit_reactions(*action, {&subject, target.get(), actor.get(), 10.0, 100.0}); });
    EXPECT_EQ(drawn, stream_steps_t{});
    EXPECT_EQ(floor.unit('a').get_hp(), 50.0);
    EXPECT_TRUE(log_lines().empty());
}

} // namespace
