// The step searches of computer-controlled units: candidate order, staying, blocked ways, the
// tie-break drawn from the unit's own generator and the exit a unit heads for over turns.
#include "battle/logic/placement_rows.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/act/orders/movement_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/choices/step_searches.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::walk_mode;

class StepSearches : public RuleTest {
protected:
    void draw(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['f'] = {.race = plain_foe, .side = 0x100};
        legend.units['g'] = {.race = plain_foe, .side = 0x100};
        floor = build_fixture_floor(system(), rows, legend);
    }
    battle::unit::unit_t& foe() { return floor.unit('f'); }
    void put(stratum::cell_pos cell) { foe().area = stratum::cell_box::single(cell); }
    stratum::cell_pos cell() { return {foe().area.x0, foe().area.y0}; }

    fixture_floor_t floor;
    battle::logic::order_list_t orders;
};

TEST_F(StepSearches, InAPassageAUnitNeverStepsDiagonally)
{
    // A passage two cells wide: the target lies diagonally ahead.
    draw({"######", "#f+++#", "#++++#", "######"});
    std::set<std::int32_t> taken;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        put({1, 1});
        foe().ai().random_0 = Xorshift::xorshift_t<64>(seed);
        EXPECT_EQ(battle::logic::step_toward_box(orders, foe(), walk_mode::plain, true, false, {3, 2, 4, 3}), 1);
        taken.insert(foe().dir);
        EXPECT_EQ(battle::logic::flee_points(orders, foe(), walk_mode::plain, std::vector{stratum::grid_point{4, 2}}), true);
        taken.insert(foe().dir);
    }
    for (const std::int32_t direction : taken)
        EXPECT_EQ(direction % 2, 0) << direction;
}

TEST_F(StepSearches, ATargetOnTheUnitsOwnCellWithStayingAllowedKeepsItThere)
{
    draw({"#####", "#...#", "#.f.#", "#...#", "#####"});
    EXPECT_EQ(battle::logic::step_toward_box(orders, foe(), walk_mode::plain, false, false, foe().area), -1);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
    // Without staying the unit steps off and back later.
    EXPECT_EQ(battle::logic::step_toward_box(orders, foe(), walk_mode::plain, true, false, {2, 2, 3, 3}), 1);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(StepSearches, WhenEveryStepIsBlockedNothingIsDone)
{
    // Walls all round and a foe in the one open cell, which a ground step counts.
    draw({"#####", "#fg##", "#####"});
    EXPECT_EQ(battle::logic::step_toward_box(orders, foe(), walk_mode::ground, true, false, {3, 1, 4, 2}), 0);
    EXPECT_FALSE(battle::logic::flee_from(orders, foe(), walk_mode::ground, floor.unit('g')));
    foe().ai().trail = {stratum::to_grid_no({1, 1})};
    EXPECT_EQ(battle::logic::wander(orders, foe(), walk_mode::ground), -1);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell(), (stratum::cell_pos{1, 1}));
}

TEST_F(StepSearches, EquallyGoodStepsAreChosenFromTheUnitsOwnGenerator)
{
    draw({"#####", "#...#", "#.f.#", "#...#", "#####"});
    // Fleeing from its own centre, every way is as good as any other.
    const std::vector<stratum::grid_point> own{stratum::cell_center(foe().area)};
    std::set<std::int32_t> taken;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        std::int32_t first = -1;
        for (int again = 0; again < 2; ++again) {
            put({2, 2});
            foe().ai().random_0 = Xorshift::xorshift_t<64>(seed);
            const auto drawn = streams_drawn_by(
                [&] { EXPECT_TRUE(battle::logic::flee_points(orders, foe(), walk_mode::plain, own)); });
            EXPECT_EQ(drawn, stream_steps_t{}) << "only the unit's own generator draws";
            if (again == 0)
                first = foe().dir;
            else
                EXPECT_EQ(foe().dir, first) << seed;
        }
        taken.insert(first);
    }
    EXPECT_GT(taken.size(), 2u);
}

TEST_F(StepSearches, AUnitHeadingForAnExitKeepsItsDestinationOverTurns)
{
    // A room with exits at both ends.
    draw({"#########", "+.......+", "#...f...#", "#.......#", "#########"});
    const std::int32_t room = 0;
    const auto exits = stratum::cells_of_room(battle::logic::floor_cells_t(system()).view(), room);
    ASSERT_EQ(exits.size(), 2u);
    ASSERT_TRUE(battle::logic::head_for_room_exit(orders, foe(), walk_mode::plain, room));
    const std::uint32_t destination = foe().ai().destination;
    EXPECT_TRUE(destination == std::uint32_t(exits[0]) || destination == std::uint32_t(exits[1]));
    const stratum::cell_pos goal = stratum::from_grid_no(std::int32_t(destination));
    for (int turn = 0; turn < 6 && cell() != goal; ++turn) {
        const std::int32_t before = std::abs(cell().x - goal.x);
        ASSERT_TRUE(battle::logic::head_for_room_exit(orders, foe(), walk_mode::plain, room));
        EXPECT_EQ(foe().ai().destination, destination);
        EXPECT_LT(std::abs(cell().x - goal.x), before);
    }
    // A new choice goes to the exit left longest ago: the one never left.
    foe().ai().destination = battle::logic::no_cell_index;
    foe().ai().exit_memory = {std::int32_t(destination)};
    put({4, 2});
    ASSERT_TRUE(battle::logic::head_for_room_exit(orders, foe(), walk_mode::plain, room));
    EXPECT_NE(foe().ai().destination, destination);
}

TEST_F(StepSearches, AnEscapeTakesTheNearestExitThatIsNearerToTheUnitThanToTheThreat)
{
    // A room with exits at both ends of its top row: (0, 1) and (8, 1).
    draw({"#########", "+.......+", "#...f...#", "#...g...#", "#.......#", "#.......#", "#########"});
    const std::int32_t room = 0;
    const std::uint32_t left = std::uint32_t(stratum::to_grid_no({0, 1}));
    const std::uint32_t right = std::uint32_t(stratum::to_grid_no({8, 1}));
    const auto exits = stratum::cells_of_room(battle::logic::floor_cells_t(system()).view(), room);
    ASSERT_EQ(exits.size(), 2u);
    const std::uint32_t first_listed = std::uint32_t(exits[0]);
    struct escape_case_t {
        const char* name;
        stratum::cell_pos unit;
        stratum::cell_pos threat;
        std::uint32_t exit; // no_cell_index: no exit qualifies
        std::int32_t step_x; // the unit's column after the step
    };
    const escape_case_t cases[] = {
        // The left exit is the nearer one but nearer still to the threat.
        {"threat on the near side", {2, 2}, {1, 3}, right, 3},
        {"threat on the far side", {5, 2}, {7, 2}, left, 4},
        // Both exits are nearer to the unit than to the threat below: the nearer one.
        {"both exits open", {3, 2}, {4, 5}, left, 2},
        // Both exits are nearer to the unit and equally near: the first in the room's list.
        {"equal exits", {4, 2}, {4, 3}, first_listed, first_listed == left ? 3 : 5},
        // Standing on the threat's cell, no exit is strictly nearer to the unit.
        {"no exit nearer", {4, 2}, {4, 2}, battle::logic::no_cell_index, 4},
    };
    for (const escape_case_t& test : cases) {
        put(test.unit);
        floor.unit('g').area = stratum::cell_box::single(test.threat);
        foe().ai().destination = battle::logic::no_cell_index;
        orders.clear();
        const bool moved = battle::logic::escape_via_room_exit(orders, foe(), walk_mode::plain, room, floor.unit('g'));
        EXPECT_EQ(moved, test.exit != battle::logic::no_cell_index) << test.name;
        EXPECT_EQ(foe().ai().destination, test.exit) << test.name;
        EXPECT_EQ(orders.size(), moved ? 1u : 0u) << test.name;
        EXPECT_EQ(cell().x, test.step_x) << test.name;
        if (moved) {
            EXPECT_EQ(cell().y, 1) << test.name;
        }
    }
    // Only one way out, and the threat stands nearer to it: nothing is done.
    draw({"#########", "+.......#", "#.g..f..#", "#.......#", "#########"});
    orders.clear();
    EXPECT_FALSE(battle::logic::escape_via_room_exit(orders, foe(), walk_mode::plain, room, floor.unit('g')));
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell(), (stratum::cell_pos{5, 2}));
}

TEST_F(StepSearches, WanderingGoesWhereTheUnitHasNotBeenLately)
{
    draw({"#####", "#...#", "#.f.#", "#...#", "#####"});
    EXPECT_EQ(battle::logic::wander(orders, foe(), walk_mode::plain), 0);
    // Every cell around but the south-east one is on the trail.
    const auto at = [](std::int32_t x, std::int32_t y) { return stratum::to_grid_no({x, y}); };
    foe().ai().trail = {at(1, 1), at(2, 1), at(3, 1), at(1, 2), at(3, 2), at(1, 3), at(2, 3)};
    EXPECT_EQ(battle::logic::wander(orders, foe(), walk_mode::plain), 1);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 3}));
}

TEST_F(StepSearches, AChaseStepsNearerInARoomAndFollowsTheRouteToAnotherRoom)
{
    // Two rooms joined by a passage; g stands in the right room.
    draw({"#########", "#...#...#", "#.f.+.g.#", "#...#...#", "#########"});
    const std::int32_t left_room = 0;
    bool reached = true;
    // Locally in the room: a step nearer, diagonals allowed.
    EXPECT_EQ(battle::logic::chase(orders, foe(), walk_mode::plain, true, false, true, left_room, {3, 3, 4, 4}, reached),
              1);
    EXPECT_FALSE(reached);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 3}));
    // Without the local phase the route leads to the passage toward the other room.
    put({2, 2});
    EXPECT_EQ(battle::logic::chase(orders, foe(), walk_mode::plain, true, false, false, left_room,
                                   floor.unit('g').area, reached),
              1);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 2}));
    // Staying is best on the target itself.
    EXPECT_EQ(battle::logic::chase(orders, foe(), walk_mode::plain, false, false, true, left_room, foe().area, reached),
              -1);
}

} // namespace
} // namespace orvane::test
