#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/effects/units/swap_action.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/action_test.h"
#include "battle/stratum/box_geometry.h"
#include "battle/unit/unit.h"

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

// 'a' (one cell) swaps with 't' (one cell), 'w' (three cells) or is 'd' (two cells); 'b' blocks.
class Swap : public ActionTest {
protected:
    void place(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['a'] = {.race = 2101, .side = 0x0100, .facing = 4};
        legend.units['d'] = {.race = 2005, .side = 0x0100, .facing = 4};
        legend.units['t'] = {.race = 2101, .side = 0x0100};
        legend.units['w'] = {.race = 0x125, .side = 0x0100};
        legend.units['b'] = {.race = 2050, .side = 0x0100};
        legend.lowers['s'] = {.race = 2011}; // a shelter
        build(rows, legend);
        skill_row.effect_kind = 49;
        skill_row.param = 0;
        skill_row.values[0] = 0;
    }

    void act_as(char letter)
    {
        order = logic::make_action_order(act::user_t(floor.unit(letter), false, false), skill_row, nullptr, 0, nullptr);
        actor = state_of(letter);
    }

    bool swap(char user, char target)
    {
        act_as(user);
        logic::swap_t action(context(), skill_row);
        const auto state = state_of(target);
        return action.run(logic::find_or_add_subject(*order, floor.unit(target)), *state);
    }
};

TEST_F(Swap, TheUserAndTheTargetExchangeOrPassThroughByTheRule)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
        char user;
        char target;
        std::int32_t keep_facing;
        // Afterwards: the top-left cells and facings.
        stratum::cell_pos user_cell;
        stratum::cell_pos target_cell;
        std::int32_t user_facing;
        std::int32_t target_facing;
    } cases[] = {
        {"one cell each, turning", {"#######", "#.at..#", "#.....#", "#######"}, 'a', 't', 0, {3, 1}, {2, 1}, 2, 6},
        {"one cell each, keeping the facing", {"#######", "#.at..#", "#.....#", "#######"}, 'a', 't', 1, {3, 1}, {2, 1},
         4, 0},
        {"diagonal neighbours", {"#######", "#.a...#", "#..t..#", "#######"}, 'a', 't', 0, {3, 2}, {2, 1}, 3, 7},
        // Through to the far column; the target moves to the user's old column.
        {"west of a wide target", {"#########", "#..w....#", "#.a.....#", "#.......#", "#########"}, 'a', 'w', 0,
         {5, 2}, {2, 1}, 2, 6},
        // Onto the target's first column; the target moves one cell toward the user's old side.
        {"east of a wide target", {"#########", "#.w.....#", "#....a..#", "#.......#", "#########"}, 'a', 'w', 0,
         {2, 2}, {3, 1}, 6, 2},
        {"north of a wide target", {"#########", "#...a...#", "#..w....#", "#.......#", "#.......#", "#########"}, 'a',
         'w', 0, {4, 4}, {3, 1}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.map);
        skill_row.param = c.keep_facing;
        battle::unit::unit_t& user = floor.unit(c.user);
        battle::unit::unit_t& target = floor.unit(c.target);
        const auto user_box = user.area;
        const auto target_box = target.area;
        EXPECT_TRUE(logic::can_swap(user, target));
        EXPECT_EQ(logic::judge_swap(user, target, skill_row), 0);
        EXPECT_EQ(user.area, user_box) << "the judge puts both back";
        ASSERT_TRUE(swap(c.user, c.target));
        EXPECT_EQ(user.area, stratum::box_at(user_box, c.user_cell));
        EXPECT_EQ(target.area, stratum::box_at(target_box, c.target_cell));
        EXPECT_EQ(user.dir, c.user_facing);
        if (target.area != target_box) {
            EXPECT_EQ(target.dir, c.target_facing);
            const act::subject_t& subject = logic::find_or_add_subject(*order, target);
            EXPECT_EQ(subject.direction, c.target_facing);
            EXPECT_EQ(subject.second_area, act::area_of(target.area));
        }
        EXPECT_EQ(order->user.second_area, act::area_of(user.area));
        EXPECT_TRUE(suborders<act::dash_actor_t>().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(Swap, ADashingUserIsShownDashing)
{
    place({"#######", "#.at..#", "#######"});
    skill_row.values[0] = 1;
    ASSERT_TRUE(swap('a', 't'));
    ASSERT_EQ(suborders<act::dash_actor_t>().size(), 1u);
    const act::dash_actor_t& dash = *suborders<act::dash_actor_t>().front();
    EXPECT_EQ(dash.unit, floor.unit('a').unit_id);
    EXPECT_EQ(dash.x, 3);
    EXPECT_EQ(dash.y, 1);
    EXPECT_EQ(dash.facing, 2);
}

TEST_F(Swap, NothingMovesWhenTheSwapIsRefused)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
        char user;
        char target;
        bool possible; // can_swap
    } cases[] = {
        {"a two-cell user", {"########", "#.d.t..#", "#.....a#", "########"}, 'd', 't', false},
        {"not beside each other", {"#######", "#a.t..#", "#######"}, 'a', 't', false},
        {"the target's new cells taken", {"#########", "#..w....#", "#.a.....#", "#.b.....#", "#.......#", "#########"},
         'a', 'w', true},
        {"the target's new cells against a wall", {"#######", "#..a###", "#.w...#", "#.....#", "#.....#", "#######"}, 'a',
         'w', true},
        {"the unit itself", {"#######", "#.a...#", "#######"}, 'a', 'a', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.map);
        battle::unit::unit_t& user = floor.unit(c.user);
        battle::unit::unit_t& target = floor.unit(c.target);
        const auto user_box = user.area;
        const auto target_box = target.area;
        EXPECT_EQ(logic::can_swap(user, target), c.possible);
        EXPECT_EQ(logic::judge_swap(user, target, skill_row), 2);
        EXPECT_FALSE(swap(c.user, c.target));
        EXPECT_EQ(user.area, user_box);
        EXPECT_EQ(target.area, target_box);
        EXPECT_TRUE(order->suborders.empty());
        TearDown();
        SetUp();
    }
}

TEST_F(Swap, ATargetAloneOnAShelterStays)
{
    place({"#######", "#.as..#", "#..t..#", "#######"});
    battle::unit::unit_t& target = floor.unit('t');
    target.area = {3, 1, 4, 2}; // onto the shelter
    EXPECT_FALSE(swap('a', 't'));
    EXPECT_EQ(target.area, (stratum::cell_box{3, 1, 4, 2}));
    EXPECT_EQ(floor.unit('a').area, (stratum::cell_box{2, 1, 3, 2}));
}

TEST_F(Swap, TheFactoryAndTheComputerKnowTheSwap)
{
    place({"#######", "#.at..#", "#######"});
    EXPECT_NE(dynamic_cast<logic::swap_t*>(logic::create_action(context(), skill_row).get()), nullptr);
    ASSERT_NE(logic::class_test(49), nullptr);
    EXPECT_EQ((*logic::class_test(49))(floor.unit('a'), floor.unit('t'), skill_row), 0);
}

} // namespace
