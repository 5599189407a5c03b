// Entering boxes of cells, single steps with their corner rule, and the player's step deflection.
#include "battle/logic/placement_rows.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::move_mode;
using stratum::cell_box;
using stratum::cell_pos;

constexpr std::int32_t plain_race = 20;

constexpr std::int32_t north = 0, north_east = 1, east = 2, south_east = 3, south = 4, west = 6, north_west = 7;
constexpr float no_angle = std::numeric_limits<float>::quiet_NaN();

float angle_of(double eighths)
{
    return float(eighths * std::numbers::pi / 4);
}

class StepTest : public RuleTest {
protected:
    void draw(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['p'] = {.race = plain_race, .side = 0x01};
        legend.units['a'] = {.race = plain_race, .side = 0x02};
        legend.units['b'] = {.race = plain_race, .side = 0x02};
        legend.units['f'] = {.race = plain_foe, .side = 0x100};
        legend.units['g'] = {.race = passes_inert, .side = 0x100};
        legend.units['s'] = {.race = inert_stop, .side = 0x100};
        legend.units['B'] = {.race = big_foe, .side = 0x100, .size = 2};
        legend.units['P'] = {.race = plain_race, .side = 0x01, .size = 2};
        floor = build_fixture_floor(system(), rows, legend);
    }
    battle::unit::unit_t& unit(char letter) { return floor.unit(letter); }
    cell_box cell_of(char letter) { return unit(letter).area; }

    fixture_floor_t floor;
};

TEST_F(StepTest, EnteringABoxDependsOnTheModeAndWhoStandsThere)
{
    draw({"#########", "#pa.f.s.#", "#g.b....#", "#########"});
    // Companion b ranks before companion a.
    system().valet_orders[unit('a').unit_id] = {2, false};
    system().valet_orders[unit('b').unit_id] = {1, false};
    struct case_t {
        const char* name;
        char mover;
        move_mode mode;
        cell_box box;
        bool enters;
    } const cases[] = {
        {"the player into a companion's cell", 'p', move_mode::player, cell_of('a'), true},
        {"the player into a foe's cell", 'p', move_mode::player, cell_of('f'), false},
        {"the player into an inert unit's cell", 'p', move_mode::player, cell_of('s'), false},
        {"the player onto a wall", 'p', move_mode::player, {0, 1, 1, 2}, false},
        {"the player off the floor", 'p', move_mode::player, {-1, -1, 0, 0}, false},
        {"a free cell", 'p', move_mode::player, {3, 1, 4, 2}, true},
        {"the unit's own cell", 'f', move_mode::solid, cell_of('f'), true},
        {"an empty box off the floor", 'p', move_mode::player, {-5, -5, -5, -5}, true},
        {"only the cells count for the ground mode", 'p', move_mode::ground, cell_of('f'), true},
        {"the ground mode still needs walkable cells", 'p', move_mode::ground, {0, 0, 1, 1}, false},
        {"a party step of the player: the companion gives way", 'p', move_mode::party, cell_of('a'), true},
        {"a party step of a companion: the player does not", 'a', move_mode::party, cell_of('p'), false},
        {"a companion gives way to one ranked before it", 'b', move_mode::party, cell_of('a'), true},
        {"but not to one ranked after it", 'a', move_mode::party, cell_of('b'), false},
        {"a party step into a foe", 'p', move_mode::party, cell_of('f'), false},
        {"a solid step of the player into a companion", 'p', move_mode::solid, cell_of('a'), false},
        {"a foe's step into a companion", 'f', move_mode::party, cell_of('a'), false},
        {"a foe's step into an inert unit", 'f', move_mode::party, cell_of('s'), false},
        {"a row that passes inert units", 'g', move_mode::party, cell_of('s'), true},
        {"a solid step of such a row", 'g', move_mode::solid, cell_of('s'), true},
        {"such a row into a unit that is not inert", 'g', move_mode::party, cell_of('f'), false},
        {"a box over a free cell and a foe", 'p', move_mode::player, {3, 1, 5, 2}, false},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(battle::logic::can_enter(unit(c.mover), c.mode, c.box), c.enters) << c.name;
}

TEST_F(StepTest, CompanionsGiveWayOnlyWhenFreeAndNotYetMoved)
{
    draw({"######", "#pa..#", "######"});
    battle::unit::unit_t& player = unit('p');
    battle::unit::unit_t& companion = unit('a');
    EXPECT_TRUE(battle::logic::gives_way_to(player, companion));
    EXPECT_FALSE(battle::logic::gives_way_to(companion, player)) << "the player never gives way";

    companion.controller().moved = true;
    EXPECT_FALSE(battle::logic::gives_way_to(player, companion)) << "it moved this turn";
    EXPECT_TRUE(battle::logic::can_enter(player, move_mode::player, companion.area)) << "the player's own step";
    companion.controller().moved = false;

    companion.ai().turn_hold_1 = true;
    EXPECT_FALSE(battle::logic::gives_way_to(player, companion)) << "it is held back this turn";
    companion.ai().turn_hold_1 = false;

    const auto hug = battle::unit::begin_hug(companion, player);
    EXPECT_FALSE(battle::logic::gives_way_to(player, companion)) << "held in a hug";
    EXPECT_FALSE(battle::logic::can_enter(player, move_mode::player, companion.area))
        << "the player cannot step into a companion in a hug";
}

TEST_F(StepTest, EnteringAtACellTakesTheUnitsSize)
{
    draw({"#######", "#B....#", "#.....#", "#....p#", "#######"});
    battle::unit::unit_t& big = unit('B');
    EXPECT_TRUE(battle::logic::can_enter_at(big, move_mode::solid, {2, 1}));
    EXPECT_FALSE(battle::logic::can_enter_at(big, move_mode::solid, {4, 2})) << "the player stands in the box";
    EXPECT_FALSE(battle::logic::can_enter_at(big, move_mode::solid, {5, 1})) << "the box reaches the wall";
    EXPECT_FALSE(battle::logic::can_enter_at(big, move_mode::solid, {2147483647, 1})) << "past the coordinate range";
}

TEST_F(StepTest, DiagonalStepsCutNoWallCorners)
{
    // p has walls to its north and west; f stands east of g.
    draw({"#######", "##p...#", "#.....#", "#..gf.#", "#.....#", "#######"});
    struct case_t {
        const char* name;
        char mover;
        std::int32_t direction;
        bool steps;
    } const cases[] = {
        {"south-west past the wall to the west", 'p', 5, false},
        {"south-east between open cells", 'p', south_east, true},
        {"east along the wall", 'p', east, true},
        {"north into the wall", 'p', north, false},
        {"north-east past a unit: only walls count at the sides", 'g', north_east, true},
        {"north-west between open cells", 'g', north_west, true},
        {"south-east past the unit", 'g', south_east, true},
        {"into the unit", 'g', east, false},
        {"no direction", 'p', 8, false},
        {"a negative direction", 'p', -1, false},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(battle::logic::can_step(unit(c.mover), c.direction, move_mode::player), c.steps) << c.name;
    // A diagonal step toward a free cell with a wall on one side is refused in every mode.
    for (const move_mode mode : {move_mode::party, move_mode::player, move_mode::ground, move_mode::solid})
        EXPECT_FALSE(battle::logic::can_step_to(unit('p'), {1, 2, 2, 3}, 5, mode));
}

TEST_F(StepTest, AUnitReachesAnotherInOneStepOverWalkableCellsCuttingNoCorner)
{
    // g stands beside f and b and diagonally beside a; a wall's corner lies between p and a.
    draw({"#######", "#p#...#", "##a...#", "#..gf.#", "#..b..#", "#######"});
    struct case_t {
        const char* name;
        char from;
        char to;
        bool reaches;
    } const cases[] = {
        {"beside it", 'g', 'f', true},
        {"diagonally between open cells", 'g', 'a', true},
        {"diagonally back", 'a', 'g', true},
        {"diagonally, a unit at the side", 'f', 'b', true},
        {"two cells off", 'a', 'f', false},
        {"diagonally past a wall's corner", 'p', 'a', false},
        {"the other way past the corner", 'a', 'p', false},
        {"straight down onto a neighbour", 'g', 'b', true},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(battle::logic::reaches_in_one_step(unit(c.from), unit(c.to)), c.reaches) << c.name;
}

TEST_F(StepTest, ThePlayersStepGoesWhereThePadLeans)
{
    // The player on the west wall; a pillar south-east of it; a foe two cells east.
    draw({"#######", "#.....#", "#p.f..#", "#.#...#", "#.....#", "#######"});
    battle::unit::unit_t& player = unit('p');
    struct case_t {
        const char* name;
        std::int32_t direction;
        float angle;
        std::int32_t chosen;
    } const cases[] = {
        {"an open way", east, angle_of(2), east},
        {"a wall, the pad leaning clockwise", west, angle_of(7), north},
        {"a wall, the pad leaning the other way", west, angle_of(5), south},
        {"a wall, the pad straight", west, angle_of(6), -1},
        {"a wall, the pad within one degree", west, angle_of(6) + 0.017f, -1},
        {"a wall, the pad just past one degree", west, angle_of(6) + 0.018f, north},
        {"an angle beyond a full turn", west, angle_of(7 + 16), north},
        {"an angle that is no number", west, no_angle, -1},
        {"an infinite angle", west, std::numeric_limits<float>::infinity(), -1},
        {"the pillar, the pad leaning south", south_east, angle_of(3.5), south},
        {"the pillar, the pad leaning east", south_east, angle_of(2.5), east},
        {"the pillar, the pad straight: both sides are room cells", south_east, angle_of(3), -1},
        {"the pillar, no angle", south_east, no_angle, -1},
        {"one side open: taken whatever the pad says", north_west, angle_of(6), north},
        {"the other side open", 5, angle_of(6), south},
        {"direction 8", 8, angle_of(0), -1},
        {"a negative direction", -2, angle_of(0), -1},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(battle::logic::choose_step_direction(player, c.direction, c.angle), c.chosen) << c.name;
}

TEST_F(StepTest, ADiagonalStepWithWallsOnBothSidesGoesNowhere)
{
    draw({"####", "#p.#", "#..#", "####"});
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), north_west, angle_of(7.5)), -1);
}

TEST_F(StepTest, AFoeInTheWayIsNotSteppedAround)
{
    draw({"#######", "#..f..#", "#..p..#", "#.....#", "#######"});
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), north, angle_of(0.5)), -1);
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), north_east, angle_of(0.5)), north_east);
}

TEST_F(StepTest, ACompanionInAHugIsSteppedAroundLikeAWall)
{
    // Into the companion's cell: the step swaps places.
    draw({"#######", "#.....#", "#..pa.#", "#.....#", "#######"});
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), east, angle_of(2.5)), east);
    const auto hug = battle::unit::begin_hug(unit('a'), unit('p'));
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), east, angle_of(2.5)), south);
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), east, angle_of(1.5)), north);
}

TEST_F(StepTest, AHalfTurnTieTurnsCounterclockwise)
{
    // South is a wall; the pad points straight north.
    draw({"#####", "#...#", "#.p.#", "#####"});
    EXPECT_EQ(battle::logic::deflect_direction(0.0f, south, unit('p'), 2), east);
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), south, 0.0f), east);
}

TEST_F(StepTest, ADiagonalStepAtARoomEdgeSlidesIntoThePassage)
{
    // The player in a room's corner by its exit; south-east is rock.
    draw({"######", "#..p+#", "#...##", "######"});
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), south_east, no_angle), east)
        << "the side across the room's edge";
    EXPECT_EQ(battle::logic::choose_step_direction(unit('p'), south_east, angle_of(3.5)), south)
        << "the pad's lean comes first";
}

TEST_F(StepTest, ALargerUnitGoesOnlyWhereThePadLeans)
{
    // The south-east box holds the pillar; both sides are open.
    draw({"######", "#P...#", "#....#", "#..#.#", "#....#", "######"});
    EXPECT_EQ(battle::logic::choose_step_direction(unit('P'), south_east, no_angle), -1);
    EXPECT_EQ(battle::logic::choose_step_direction(unit('P'), south_east, angle_of(3.5)), south);
}

} // namespace
} // namespace orvane::test
