#include "battle/act/action/action.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/attack/attack_action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/attack/attack_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <cmath>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t guard = 0x2C000F10;        // kind 36
constexpr std::int32_t block_half = 0x2C000F11;   // kind 105, 0.5
constexpr std::int32_t side_swap = 0x2C000F12;    // kind 154, parameter 7
constexpr std::int32_t sure_reflect = 0x2C000803; // kind 101

// 'a' strikes with stats {0, 40, 0, 20} (57 against a third stat of 10); 'b' speaks, 'd' cannot
// die, 's' is of race 20, 'c' carries the companion bit beside 'b'.
class AttackAction : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2111, .side = 0x0100, .hp = 100.0};
        legend.units['c'] = {.race = 2100, .side = 0x0102, .hp = 100.0};
        legend.units['d'] = {.race = 2120, .side = 0x0100, .hp = 10.0};
        legend.units['p'] = {.race = 2100, .side = 0x01, .hp = 100.0};
        legend.units['s'] = {.race = 20, .side = 0x0100, .hp = 100.0};
        build({"#########", "#a.b.p.s#", "#..c.d..#", "#########"}, legend);
        set_actor_stats({0, 40, 0, 20});
        plain_attack_row(0x10000F21, 1.5f, 2.0f);
    }

    std::unique_ptr<logic::unit_state_t> target_of(char letter)
    {
        auto state = state_of(letter);
        state->base_params = {0, 0, 10, 0};
        state->param_modifiers = {};
        state->param_record = {};
        state->max_hp = 100.0;
        return state;
    }

    std::unique_ptr<logic::attack_t> attack(std::uint8_t byte0, std::uint8_t byte1 = 0, std::uint8_t byte2 = 0)
    {
        skill_row.param = std::int32_t(std::uint32_t(byte0) | std::uint32_t(byte1) << 8 | std::uint32_t(byte2) << 16);
        return std::make_unique<logic::attack_t>(context(), skill_row);
    }

    act::subject_t& hit_subject(char letter)
    {
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        subject.hit_level = 2;
        return subject;
    }

};

TEST_F(AttackAction, TheMissTestDecidesInItsOrderAndIsAskedOnce)
{
    struct case_t {
        const char* name;
        char target;
        std::vector<std::int32_t> passives;
        std::uint8_t byte0, byte1;
        std::int8_t miss;
        double hp;
        bool hit;  // when nothing is drawn
        std::string drawn; // the stream that decides, or empty
        bool evaded, blocked, guard_tested;
        std::int32_t side_swap_race;
    };
    const case_t cases[] = {
        {"a target below 1 HP is missed", 'b', {}, 0, 0x08, 0, 0.5, false, "", false, false, false, 0},
        {"a sure kill never misses", 'b', {block_half}, 0, 0x08, 100, 100.0, true, "", false, false, false, 0},
        {"a guard evades a counterable blow", 'b', {guard}, 0x01, 0, 0, 100.0, false, "", true, false, true, 0},
        {"a guard lets other blows through", 'b', {guard}, 0x00, 0, 0, 100.0, true, "", false, false, true, 0},
        {"the side swap of race 20", 's', {side_swap}, 0, 0, 0, 100.0, false, "", false, false, false, 10},
        {"the side swap needs race 10 or 20", 'b', {side_swap}, 0, 0, 0, 100.0, true, "", false, false, false, 0},
        {"a block draws on the miss stream", 'b', {block_half}, 0, 0, 0, 100.0, false, "block", false, false, false, 0},
        {"the miss byte draws on the miss stream", 'b', {}, 0, 0, 30, 100.0, false, "byte", false, false, false, 0},
        {"no chance hits without a draw", 'b', {}, 0, 0, 0, 100.0, true, "", false, false, false, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        battle::unit::unit_t& unit = floor.unit(c.target);
        unit.clear_stored_passives();
        unit.set_hp(c.hp, false);
        for (const std::int32_t id : c.passives)
            give_passive(unit, id);
        skill_row.values[1] = std::uint8_t(c.miss) << 8;
        const auto action = attack(c.byte0, c.byte1);
        const auto target = target_of(c.target);
        auto miss_copy = data::dungeon_record().streams[std::size_t(data::stream_t::miss)];
        bool hit = false;
        const stream_steps_t drawn = streams_drawn_by([&] { hit = action->is_hit(*target); });
        if (c.drawn.empty()) {
            EXPECT_EQ(drawn, stream_steps_t{});
            EXPECT_EQ(hit, c.hit);
        } else {
            EXPECT_EQ(drawn, (stream_steps_t{{"miss", 2}}));
            const bool drawn_miss = canonical_double(miss_copy) < (c.drawn == "block" ? 0.5 : 0.3);
            EXPECT_EQ(hit, !drawn_miss);
            EXPECT_EQ(target->blocked, c.drawn == "block" && drawn_miss);
        }
        EXPECT_EQ(target->evaded, c.evaded);
        if (c.drawn.empty()) {
            EXPECT_EQ(target->blocked, c.blocked);
        }
        EXPECT_EQ(target->guard_tested, c.guard_tested);
        EXPECT_EQ(target->side_swap_race, c.side_swap_race);
        if (c.side_swap_race != 0) {
            EXPECT_EQ(target->swap_value, 7);
            EXPECT_EQ(target->swapped_unit, 0);
        }
        // Asked again, the same answer without a draw.
        EXPECT_EQ(streams_drawn_by([&] { EXPECT_EQ(action->is_hit(*target), hit); }), stream_steps_t{});
    }
}

TEST_F(AttackAction, AnEvadedTargetMarksTheOrder)
{
    give_passive(floor.unit('b'), guard);
    const auto action = attack(0x01);
    const auto target = target_of('b');
    logic::unit_states_t targets;
    EXPECT_FALSE(action->execute(hit_subject('b'), *target, targets));
    EXPECT_TRUE(order->evaded);
    EXPECT_EQ(floor.unit('b').get_hp(), 100.0);
}

TEST_F(AttackAction, TheBlowIsWrittenLoggedAndSupersedesTheTargetsEarlierAmountLine)
{
    const auto action = attack(0);
    const auto target = target_of('b');
    logic::unit_states_t targets;
    act::subject_t& subject = hit_subject('b');
    EXPECT_TRUE(action->execute(subject, *target, targets));
    EXPECT_EQ(floor.unit('b').get_hp(), 100.0 - 57.0);
    EXPECT_EQ(target->damage_taken, 57.0);
    ASSERT_TRUE(subject.hp);
    EXPECT_EQ(subject.hp->change, -57.0);
    const std::shared_ptr<bool> first = target->superseded_flag;
    ASSERT_TRUE(first);
    EXPECT_FALSE(*first);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_EQ(log_lines().back()->extra, first);

    target->pending_logs.push_back("after the amount");
    EXPECT_TRUE(action->execute(subject, *target, targets));
    EXPECT_TRUE(*first); // the new amount line supersedes the first
    ASSERT_TRUE(target->superseded_flag);
    EXPECT_FALSE(*target->superseded_flag);
    ASSERT_EQ(log_lines().size(), 3u);
    EXPECT_EQ(log_lines()[2]->message, string_t("after the amount"));
    EXPECT_TRUE(target->pending_logs.empty());
    EXPECT_EQ(floor.unit('b').ai().points, 2);
    EXPECT_EQ(floor.unit('b').ai().hit_skill_flags, floor.unit('a').side_flags);
}

TEST_F(AttackAction, VoicesFollowTheDamageThePinchLineAndTheFall)
{
    struct case_t {
        const char* name;
        double hp, damage;
        bool voice_switch, quiet_row;
        std::vector<std::int32_t> voices;
    };
    const case_t cases[] = {
        {"from 30 % to 20 %: the pinch", 30.0, 10.0, false, false, {15}},
        {"from 21 % to 20 %", 21.0, 1.0, false, false, {15}},
        {"already at 20 %", 20.0, 5.0, false, false, {}},
        {"far from the line", 100.0, 50.0, false, false, {}},
        {"knocked out by its own side", 30.0, 30.0, false, false, {16}},
        {"the voice switch adds the hurt voice", 30.0, 10.0, true, false, {12, 15}},
        {"a quiet row says nothing", 30.0, 10.0, true, true, {}},
        {"no damage, no voice", 30.0, 0.0, true, false, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        order->flag_word = c.voice_switch ? act::action_t::voice_switch : 0;
        skill_row.flags[1] = c.quiet_row ? 0x20 : 0;
        floor.unit('b').set_hp(c.hp, false);
        const auto action = attack(0);
        const auto target = target_of('b');
        act::subject_t subject(floor.unit('b'));
        subject.hit_level = 2;
        action->apply_outcome({&subject, target.get(), actor.get(), c.damage, c.hp});
        EXPECT_EQ(subject.ids, c.voices);
        EXPECT_EQ(target->affected, c.damage > 0.0 && !c.quiet_row); // a speaking unit that was hurt
    }
}

TEST_F(AttackAction, AReflectedAttackDamagesTheAttacker)
{
    give_passive(floor.unit('b'), sure_reflect);
    skill_row.flags[4] = 0x20; // reflection may answer the row
    const auto action = attack(0);
    const auto target = target_of('b');
    logic::unit_states_t targets;
    act::subject_t& subject = hit_subject('b');
    EXPECT_TRUE(action->execute(subject, *target, targets));
    EXPECT_TRUE(subject.reflected);
    EXPECT_EQ(floor.unit('b').get_hp(), 100.0);
    EXPECT_EQ(floor.unit('a').get_hp(), 100.0 - 57.0);
    EXPECT_TRUE(order->reflected_units.contains(floor.unit('a').unit_id));
    // The reflection is announced once per unit, the amount line each time.
    EXPECT_TRUE(action->execute(subject, *target, targets));
    EXPECT_EQ(log_lines().size(), 3u);
}

TEST_F(AttackAction, AGangAttackStrikesWithTheNeighboursOrFallsBackToTheAttacker)
{
    const auto target = target_of('b');
    logic::unit_states_t targets;
    {
        const auto action = attack(0, 0x10);
        EXPECT_TRUE(action->execute(hit_subject('b'), *target, targets));
        // No companion in the list: the attacker's own blow by its level (stat code 28).
        const double own = std::trunc(std::max(1.5 * floor.unit('a').level() + 2.0 - 5.0, 1.0));
        EXPECT_EQ(target->damage_taken, own);
    }
    targets.push_back(state_of('c')); // beside 'b', with the companion bit
    targets.push_back(state_of('p')); // not beside 'b'
    targets.back()->base_params = {0, 0, 0, 0};
    floor.unit('b').set_hp(100.0, false);
    target->damage_taken = 0.0;
    const auto action = attack(0, 0x10);
    EXPECT_TRUE(action->execute(hit_subject('b'), *target, targets));
    const double companion = std::trunc(std::max(1.5 * floor.unit('c').level() + 2.0 - 5.0, 1.0));
    EXPECT_EQ(target->damage_taken, companion);
}

TEST_F(AttackAction, ACannotDieUnitStaysAtItsLastHitPointAndIsQueued)
{
    battle::unit::unit_t& d = floor.unit('d');
    floor.unit('a').ai().chain_depth = 3;
    d.ai().chain_depth = 0;
    const auto action = attack(0);
    const auto target = target_of('d');
    logic::unit_states_t targets;
    act::subject_t& subject = hit_subject('d');
    EXPECT_TRUE(action->execute(subject, *target, targets));
    EXPECT_EQ(d.get_hp(), 1.0);
    ASSERT_TRUE(system().protected_units);
    EXPECT_EQ(*system().protected_units, std::vector<std::int32_t>{d.unit_id});
    EXPECT_EQ(d.ai().chain_depth, 4); // the attacker's depth + 1

    // Held at its last point, the unit is refused while its depth is set.
    EXPECT_FALSE(action->execute(subject, *target, targets));
    EXPECT_EQ(system().protected_units->size(), 1u);

    // A smaller depth is kept; a blow by a unit that is no npc sets 1.
    d.ai().chain_depth = 0;
    floor.unit('a').ai().chain_depth = 5;
    d.ai().chain_depth = 2;
    action->apply_outcome({&subject, target.get(), actor.get(), 50.0, 1.0});
    EXPECT_EQ(d.ai().chain_depth, 2);
    const auto player = state_of('p');
    action->apply_outcome({&subject, target.get(), player.get(), 50.0, 1.0});
    EXPECT_EQ(d.ai().chain_depth, 1);

    // Its own blow only marks the subject.
    act::subject_t own(d);
    action->apply_outcome({&own, target.get(), target.get(), 50.0, 1.0});
    EXPECT_TRUE(own.survived);
    EXPECT_FALSE(own.hp);
}

TEST_F(AttackAction, TheAttackersEffectPlaysBeforeTheStrikes)
{
    constexpr std::int32_t plain_effect = 0x2C000E04;    // kind 58: effect 7, 0.25 s
    constexpr std::int32_t equipped_effect = 0x2C000E05; // kind 59: table effect 3, 0.5 s, item 700 worn
    constexpr std::int32_t kind7_item = 700;
    const auto action = attack(0);
    logic::unit_states_t targets;
    EXPECT_TRUE(action->global_before_compute(targets));
    EXPECT_TRUE(order->suborders.empty()); // no kind 58 or 59
    EXPECT_FALSE(action->marks_effect());

    battle::unit::unit_t& attacker = floor.unit('a');
    give_passive(attacker, plain_effect);
    give_passive(attacker, equipped_effect);
    // The kind-59 entry asks for item 700, which is not worn: the kind-58 effect plays.
    EXPECT_TRUE(action->global_before_compute(targets));
    ASSERT_EQ(order->suborders.size(), 1u);
    const auto* singly = dynamic_cast<const act::singly_so*>(order->suborders[0].get());
    ASSERT_NE(singly, nullptr);
    EXPECT_EQ(singly->fields.row_id, 7);
    EXPECT_EQ(singly->fields.serial, attacker.unit_id);
    EXPECT_EQ(singly->offset, 0.25);

    // Worn by the attacker's race, the item lets the kind-59 entry take the kind-58 one's place.
    data::item_t worn(info::find_unitinf(kind7_item));
    worn.id = kind7_item;
    worn.flags = data::item_equipment;
    worn.owner_or_count = attacker.race->id;
    data::item_list_t::change(data::item_list_id::inventory).insert(worn);
    order->suborders.clear();
    EXPECT_TRUE(action->global_before_compute(targets));
    ASSERT_EQ(order->suborders.size(), 1u);
    const auto* effect = dynamic_cast<const act::effect_so*>(order->suborders[0].get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effect_id, 3);
    EXPECT_EQ(effect->serial, attacker.unit_id);
    EXPECT_EQ(effect->facing, attacker.dir);
    EXPECT_EQ(effect->offset, 0.5);
}

TEST_F(AttackAction, TheAiHoldsBackWhatTheRowAndTheUserForbid)
{
    info::skillinf_t row{};
    EXPECT_EQ(logic::judge_attack(floor.unit('a'), floor.unit('b'), row), 0);
    battle::unit::unit_t& companion = floor.unit('c');
    give_passive(companion, 0x24000002);
    ASSERT_TRUE(companion.has_passive_id(0x24000002));
    EXPECT_EQ(logic::judge_attack(companion, floor.unit('b'), row), 1);
    EXPECT_EQ(logic::judge_attack(floor.unit('p'), floor.unit('b'), row), 0); // no companion bit
    row.param = 0x080000; // flag byte 2 bit 3
    EXPECT_EQ(logic::judge_attack(companion, floor.unit('b'), row), 0);
}

} // namespace
