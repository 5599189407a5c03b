#include "battle/act/action/action.h"
#include "battle/logic/actions/follow_up_makers.h"
#include "battle/logic/actions/plain_actions.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <numeric>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

class FollowUps : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = 10, .side = 0x01};
        build({"#####", "#abp#", "#####"}, legend);
    }
};

TEST_F(FollowUps, ARecordHoldsItsUnitsWeaklyAndTheHitSupportQueuesItsSkill)
{
    logic::follow_up_holder_t holder = logic::make_follow_up_for(floor.shared_unit('a'), floor.shared_unit('b'), 7, 153);
    EXPECT_EQ(holder->user.lock(), floor.shared_unit('a'));
    EXPECT_EQ(holder->target.lock(), floor.shared_unit('b'));
    EXPECT_EQ(holder->value, 7);
    EXPECT_EQ(holder->id, 153);
    const logic::follow_up_holder_t self = logic::make_self_follow_up(floor.unit('b'), 3, 153);
    EXPECT_EQ(self->user.lock(), self->target.lock());

    // The units die and leave the floor before the turn flow reaches the record.
    for (const char letter : {'a', 'b'}) {
        system().units.erase(floor.unit(letter).unit_id);
        floor.units.erase(letter);
    }
    actor.reset();
    EXPECT_TRUE(holder->user.expired());
    EXPECT_TRUE(holder->target.expired());
    // A new record replaces the pending one.
    holder = logic::make_follow_up(floor.shared_unit('p'), floor.shared_unit('p'));
    EXPECT_EQ(holder->id, 0);

    logic::follow_up_queue_t& queue = system().follow_up_queues[0];
    const logic::queue_hit_support_follow_up_t queue_it{&queue, floor.shared_unit('p')};
    info::skillinf_t support_skill{};
    EXPECT_TRUE(queue_it(20, info::passiveinf_t{}, support_skill, {}));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->race, 20);
    EXPECT_EQ(queue.front()->skill_row, &support_skill);
    EXPECT_EQ(queue.front()->id, 318);
    EXPECT_EQ(queue.front()->user.lock(), floor.shared_unit('p'));
}

TEST_F(FollowUps, TargetEntriesAreChosenByTheirUnits)
{
    const auto a = floor.shared_unit('a');
    const auto b = floor.shared_unit('b');
    std::vector<logic::target_entry_t> entries(4);
    entries[0].units = {nullptr};
    entries[1].units = {a, b};
    entries[2].units = {b, a}; // as many as the one before: the earlier wins
    entries[3].units = {};
    EXPECT_EQ(logic::entry_with_most_units(entries), &entries[1]);
    EXPECT_EQ(logic::entry_with_most_units({}), nullptr);
    EXPECT_EQ(logic::first_entry_without_valid_unit(entries), &entries[0]);
    EXPECT_EQ(logic::first_entry_with_valid_unit(entries), &entries[1]);
    logic::drop_entries_without_valid_unit(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].units.front(), a);
    EXPECT_EQ(entries[1].units.front(), b);

    EXPECT_EQ(logic::first_unit_overlapping(std::vector{a, b}, floor.unit('b').area), b.get());
    EXPECT_EQ(logic::first_unit_overlapping(std::vector<std::shared_ptr<battle::unit::unit_t>>{nullptr, a},
                                            floor.unit('b').area),
              nullptr);
    EXPECT_EQ(logic::cell_distance({1, 1}, {4, -1}), 3);
    EXPECT_EQ(logic::cell_distance({INT32_MIN, 0}, {INT32_MAX, 0}), INT32_MAX);
}

TEST_F(FollowUps, TheCandidateShuffleDependsOnlyOnTheStateItIsGiven)
{
    for (const std::size_t size : {0u, 1u}) {
        std::vector<int> short_list(size, 5);
        Xorshift::xorshift_t<32> state(12345);
        logic::shuffle_follow_up_candidates(short_list, state);
        EXPECT_EQ(state.x, 12345u) << size;
    }
    std::vector<int> first(9), second(9);
    std::iota(first.begin(), first.end(), 0);
    std::iota(second.begin(), second.end(), 0);
    Xorshift::xorshift_t<32> one(777), two(777);
    logic::shuffle_follow_up_candidates(first, one);
    logic::shuffle_follow_up_candidates(second, two);
    EXPECT_EQ(first, second);
    EXPECT_EQ(one.x, two.x);
    EXPECT_NE(one.x, 777u);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FollowUps, TheOneShotMemoryIsReadOnlyWhenAsked)
{
    battle::unit::unit_t& enemy = floor.unit('a');
    logic::ai_t& ai = enemy.ai();
    ai.known_ids = {0x13000005};
    EXPECT_TRUE(logic::ai_used_check(enemy, 0x13000005, 0));
    EXPECT_FALSE(ai.known_ids_on);
    EXPECT_TRUE(logic::ai_used_check(enemy, 0x13000005, 1));
    EXPECT_TRUE(ai.known_ids_on);
    EXPECT_FALSE(logic::ai_used_check(enemy, 0x13000006, 1));
    EXPECT_FALSE(logic::ai_used_check(enemy, 0x13000005, -1));
    EXPECT_TRUE(logic::ai_used_check(enemy, 0x13000006, -1));
    EXPECT_TRUE(logic::ai_used_check(floor.unit('p'), 0x13000006, 1)); // not computer-controlled
}

TEST_F(FollowUps, OrderBookkeeping)
{
    info::skillinf_t skippable{}, kept{};
    skippable.param = 0x04;
    logic::action_list_t actions;
    actions.push_back(std::make_unique<logic::mutant_t>(context(), skippable));
    actions.push_back(std::make_unique<logic::mutant_t>(context(), kept));
    EXPECT_EQ(logic::first_unskippable_action(actions), actions[1].get());

    order->subjects.emplace_back(floor.unit('b'));
    order->subjects.emplace_back(floor.unit('a'));
    order->subjects.emplace_back(floor.unit('b'));
    EXPECT_EQ(logic::last_subject_for_unit(*order, floor.unit('b')), &order->subjects[2]);
    EXPECT_EQ(logic::last_subject_for_unit(*order, floor.unit('p')), nullptr);

    logic::unit_states_t states;
    logic::snapshot_units(std::vector{floor.shared_unit('a'), floor.shared_unit('p')}, states);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]->unit, floor.shared_unit('p'));

    act::throw_t flight;
    flight.flight = {4, 5};
    flight.landing_mode = 9;
    flight.message = string_t("left over");
    const auto landed = logic::make_throw_record(flight, {6, 7});
    EXPECT_EQ(landed->landing, (std::array<std::int32_t, 2>{6, 7}));
    EXPECT_EQ(landed->landing_mode, 0);
    EXPECT_TRUE(landed->message.empty());
    const auto broken = logic::make_throw_record_at(flight, 3);
    EXPECT_EQ(broken->landing, (std::array<std::int32_t, 2>{4, 5}));
    EXPECT_EQ(broken->landing_mode, 3);
}

} // namespace
