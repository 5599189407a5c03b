#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/conditions/cure_actions.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t curable = 0x24000008;
constexpr std::int32_t not_curable = 0x2400000A;
constexpr std::int32_t every_curable = info::unset_int;

// 'a' acts; 'b' and 'c' are on its side, 'p' on the other; 'i' is inert and comes before 'c' and
// 'p' in the floor's unit order.
class Cures : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("abc");
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        legend.units['p'] = {.race = 10, .side = 0x01};
        build({"#######", "#a.b.i#", "#.c.p.#", "#######"}, legend);
        for (const char letter : {'a', 'b', 'c', 'i', 'p'})
            give(letter, curable);
    }

    void give(char letter, std::int32_t condition)
    {
        logic::add_condition_to_unit(floor.unit(letter), floor.unit('a'), *logic::condition_row(condition), 0, 3, 0);
    }

    logic::refresh_t refresh(std::int32_t condition, std::int32_t own_side, std::int32_t other_side)
    {
        skill_row.effect_kind = 5;
        skill_row.param = condition;
        skill_row.values[0] = own_side;
        skill_row.values[1] = other_side;
        skill_row.values[2] = skill_row.values[3] = info::unset_int;
        return logic::refresh_t(context(), skill_row);
    }

    bool holds(char letter, std::int32_t condition) { return floor.unit(letter).has_passive_id(condition); }
};

TEST_F(Cures, AnAreaRefreshCuresItsSidesUnitsUpToTheFirstInertOne)
{
    struct case_t {
        const char* name;
        std::int32_t own_side, other_side;
        std::vector<char> cured;
    };
    const case_t cases[] = {
        {"both sides", 1, 1, {'a', 'b'}},     // the walk ends at 'i'
        {"own side", 1, info::unset_int, {'a', 'b'}},
        {"other side", 0, 1, {}},              // 'p' lies beyond the inert unit
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char letter : {'a', 'b', 'c', 'p'})
            give(letter, curable);
        logic::refresh_t action = refresh(every_curable, c.own_side, c.other_side);
        logic::unit_states_t targets;
        targets.push_back(state_of('b'));
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
        subject.hit_level = 2;
        EXPECT_FALSE(action.run(subject, *targets.front())); // an area row does nothing per target
        const std::size_t suborders = order->suborders.size();
        action.global_after_compute(targets, 2);
        for (const char letter : {'a', 'b', 'c', 'i', 'p'}) {
            const bool cured = std::find(c.cured.begin(), c.cured.end(), letter) != c.cured.end();
            EXPECT_EQ(holds(letter, curable), !cured) << letter;
        }
        // The target's snapshot is reused, the acting unit's appended; each cure is shown.
        EXPECT_EQ(targets.size(), c.cured.empty() ? 1u : 2u);
        EXPECT_EQ(order->suborders.size() - suborders, c.cured.size());
    }
}

TEST_F(Cures, ASingleTargetRefreshCuresOnlyAHitTargetAndNeverWalksTheFloor)
{
    give('b', not_curable);
    logic::refresh_t action = refresh(not_curable, 0, 0);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    EXPECT_FALSE(action.run(subject, *target));
    subject.hit_level = 2;
    logic::unit_states_t targets;
    action.global_after_compute(targets, 2);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(action.run(subject, *target));
    EXPECT_FALSE(holds('b', not_curable));
    EXPECT_TRUE(holds('b', curable)); // only the row's condition
    EXPECT_TRUE(target->condition_added);
    EXPECT_FALSE(action.run(subject, *target)); // nothing left to cure

    // Every curable condition: the one without the flag stays.
    give('c', not_curable);
    logic::refresh_t all = refresh(every_curable, 0, 0);
    const auto other = state_of('c');
    act::subject_t& hit = logic::find_or_add_subject(*order, floor.unit('c'));
    hit.hit_level = 2;
    EXPECT_TRUE(all.run(hit, *other));
    EXPECT_FALSE(holds('c', curable));
    EXPECT_TRUE(holds('c', not_curable));
}

TEST_F(Cures, NeedsCureAndTheJudgeOfARefreshRow)
{
    logic::refresh_t single = refresh(every_curable, 0, 0);
    EXPECT_TRUE(logic::needs_cure(floor.unit('b'), skill_row));
    EXPECT_EQ(logic::judge_refresh(floor.unit('a'), floor.unit('b'), skill_row), 0);
    skill_row.param = not_curable;
    EXPECT_FALSE(logic::needs_cure(floor.unit('b'), skill_row));
    EXPECT_EQ(logic::judge_refresh(floor.unit('a'), floor.unit('b'), skill_row), 2);
    skill_row.param = every_curable;
    skill_row.values[1] = 1; // an area row is never chosen for a candidate
    EXPECT_EQ(logic::judge_refresh(floor.unit('a'), floor.unit('b'), skill_row), 2);
    floor.unit('p').clear_stored_passives();
    skill_row.values[1] = 0;
    EXPECT_EQ(logic::judge_refresh(floor.unit('a'), floor.unit('p'), skill_row), 2);
}

TEST_F(Cures, ABalloonShowsTheDisplayEvenOnAMissedTarget)
{
    skill_row.effect_kind = 6;
    skill_row.param = 1;
    logic::balloon_t balloon(context(), skill_row);
    const auto target = state_of('b');
    target->condition_added = true;
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    EXPECT_TRUE(balloon.run(subject, *target));
    EXPECT_FALSE(target->condition_added);
    ASSERT_EQ(order->suborders.size(), 2u); // the target's display, then the acting unit's
    const auto* shown = dynamic_cast<const act::actor_condition_so*>(order->suborders[0].get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->unit, floor.unit('b').unit_id);
    EXPECT_EQ(shown->condition_ids, floor.unit('b').sorted_condition_ids());
}

} // namespace
