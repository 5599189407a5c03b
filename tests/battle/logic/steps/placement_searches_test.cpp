// Free spots for units and floor objects, and the searches for a free cell near a start cell.
#include "battle/logic/placement_rows.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::cell_search_t;
using battle::logic::placement_request_t;
using stratum::cell_pos;

constexpr std::int32_t trap = 2010;
constexpr std::int32_t item = 310;

class PlacementTest : public RuleTest {
protected:
    void draw(const std::vector<std::string>& rows)
    {
        floor = build_fixture_floor(system(), rows,
                                    {{{'f', {.race = plain_foe}}, {'s', {.race = inert_stop}}},
                                     {{'t', {.race = trap}}, {'i', {.race = item}}}});
    }
    placement_request_t request(std::int32_t id, std::int32_t kind, std::int32_t size = 1, bool keep_off = false,
                                std::int32_t ignored = 0)
    {
        return {&system(), id, kind, size, keep_off, ignored};
    }
    bool free_for_unit(cell_pos cell, std::int32_t id = plain_foe, std::int32_t size = 1)
    {
        return battle::logic::is_free_spot(cell, request(id, 1, size));
    }

    fixture_floor_t floor;
};

TEST_F(PlacementTest, UnitsNeedAWalkableBoxNoOtherUnitCovers)
{
    draw({"########", "#.f.s..#", "#......#", "########"});
    struct case_t {
        const char* name;
        cell_pos cell;
        std::int32_t id;
        std::int32_t size;
        bool free;
    } const cases[] = {
        {"an open room cell", {1, 1}, plain_foe, 1, true},
        {"a wall", {0, 1}, plain_foe, 1, false},
        {"off the floor", {-1, 1}, plain_foe, 1, false},
        {"a box past the coordinate range", {2147483647, 1}, plain_foe, 1, false},
        {"a unit's cell", {2, 1}, plain_foe, 1, false},
        {"an inert unit's cell", {4, 1}, plain_foe, 1, false},
        {"an inert unit's cell for a row that passes inert units", {4, 1}, passes_inert, 1, true},
        {"a 2x2 box reaching a unit", {1, 1}, big_foe, 2, false},
        {"a 2x2 box reaching the wall", {6, 1}, big_foe, 2, false},
        {"a free 2x2 box", {5, 1}, big_foe, 2, true},
        {"an empty box", {0, 0}, plain_foe, 0, true},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(free_for_unit(c.cell, c.id, c.size), c.free) << c.name;
}

TEST_F(PlacementTest, FloorObjectsAvoidOtherFloorObjectsAndInertUnitsOnly)
{
    draw({"#######", "#ftsi.#", "#######"});
    EXPECT_TRUE(battle::logic::is_free_spot({1, 1}, request(trap, 3))) << "an ordinary unit does not matter";
    EXPECT_FALSE(battle::logic::is_free_spot({2, 1}, request(trap, 3))) << "a trap is there";
    EXPECT_FALSE(battle::logic::is_free_spot({3, 1}, request(trap, 3))) << "an inert unit is there";
    EXPECT_FALSE(battle::logic::is_free_spot({4, 1}, request(item, 6))) << "an item is there";
    EXPECT_TRUE(battle::logic::is_free_spot({4, 1}, request(item, 6, 1, false, item))) << "the ignored item";
    EXPECT_FALSE(battle::logic::is_free_spot({2, 1}, request(item, 6, 1, false, trap)))
        << "only items are ignored, not traps";
    EXPECT_TRUE(battle::logic::is_free_spot({2, 1}, request(0, 2))) << "other kinds need only a walkable box";
}

TEST_F(PlacementTest, KeepingOffExitsRefusesCellsByTheRoomsDoors)
{
    // Room 1 has one exit, the corridor cell (4, 4) below its bottom row.
    draw({"#########", "#.......#", "#.......#", "#.......#", "####+####", "####+####", "#########"});
    const auto free = [&](cell_pos cell) { return battle::logic::is_free_spot(cell, request(plain_foe, 1, 1, true)); };
    EXPECT_FALSE(free({4, 3})) << "the room cell in front of the exit";
    EXPECT_TRUE(free({3, 3})) << "a room cell diagonal to the exit";
    EXPECT_TRUE(free({1, 1})) << "a room cell away from the exit";
    EXPECT_FALSE(free({4, 4})) << "a passage cell next to the room";
    EXPECT_TRUE(free({4, 5})) << "a passage cell with no room cell around it";
    EXPECT_TRUE(battle::logic::is_free_spot({4, 3}, request(plain_foe, 1))) << "without keeping off";

    // A second passage (8, 4) meets the room only at its corner cell (7, 3).
    draw({"##########", "#.......##", "#.......##", "#.......##", "####+###+#", "####+###+#", "##########"});
    EXPECT_FALSE(free({8, 4})) << "a passage cell touching a room only diagonally";
    EXPECT_TRUE(free({8, 5})) << "the passage cell below it";
    EXPECT_TRUE(free({6, 3})) << "a room cell two steps from either passage";
}

TEST_F(PlacementTest, AdjacentSearchPrefersTheNearestOfTheFirstRing)
{
    // Around (3, 2), toward the north: north (3, 1) is a wall, then east (4, 2) offset 2, west
    // (2, 2) offset 3, south (3, 3) offset 4.
    draw({"#######", "#######", "#.....#", "#.....#", "#######"});
    const placement_request_t unit = request(plain_foe, 1);
    struct case_t {
        const char* name;
        std::optional<cell_pos> preferred;
        cell_pos found;
    } const cases[] = {
        {"no preferred cell: the first free in offset order", std::nullopt, {4, 2}},
        {"the neighbour nearest the preferred cell", cell_pos{3, 3}, {3, 3}},
        {"east nearer than south-east", cell_pos{6, 2}, {4, 2}},
        {"east and west tie: the lower offset number", cell_pos{3, 0}, {4, 2}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(battle::logic::find_adjacent_cell({3, 2}, 0, unit, 1, c.preferred), (cell_search_t{c.found, true}))
            << c.name;
}

TEST_F(PlacementTest, SearchesEndAtTheirLimits)
{
    draw({"#########", "#f#.....#", "#########"});
    const placement_request_t unit = request(plain_foe, 1);
    EXPECT_EQ(battle::logic::find_adjacent_cell({1, 1}, 0, unit, 0, cell_pos{7, 1}), (cell_search_t{{3, 1}, true}))
        << "no free cell in the first ring: the rest in offset order, whatever the preferred cell";
    EXPECT_EQ(battle::logic::find_adjacent_cell({5, 1}, 0, unit, 200, std::nullopt), (cell_search_t{{5, 1}, false}))
        << "a first number of 200 tries nothing";
    EXPECT_EQ(battle::logic::find_adjacent_cell({5, 1}, 9, unit, 0, std::nullopt), (cell_search_t{{5, 1}, false}))
        << "direction 9 finds no cell";
    EXPECT_EQ(battle::logic::find_spiral_cell({5, 1}, 0, unit), (cell_search_t{{5, 1}, true}));
    EXPECT_EQ(battle::logic::find_adjacent_cell({5, 1}, 0, unit, 9, std::nullopt), (cell_search_t{{7, 1}, true}))
        << "from offset 9 the first ring is skipped";
    draw({"###", "#f#", "###"});
    EXPECT_EQ(battle::logic::find_spiral_cell({1, 1}, 0, unit), (cell_search_t{{1, 1}, false})) << "no free cell";
}

TEST_F(PlacementTest, NearestSearchMeasuresKingsSteps)
{
    draw({"#######", "#.....#", "#.....#", "#######"});
    const placement_request_t unit = request(plain_foe, 1);
    // From (2, 1) with (4, 2) preferred: east (3, 1) and south-east (3, 2) are both one king's
    // step away, and east comes first in offset order; by squared distance south-east is nearer.
    EXPECT_EQ(battle::logic::find_nearest_adjacent_cell({2, 1}, 0, unit, cell_pos{4, 2}),
              (cell_search_t{{3, 1}, true}));
    EXPECT_EQ(battle::logic::find_adjacent_cell({2, 1}, 0, unit, 0, cell_pos{4, 2}), (cell_search_t{{3, 2}, true}));
    EXPECT_EQ(battle::logic::find_nearest_adjacent_cell({2, 1}, 0, unit, std::nullopt),
              (cell_search_t{{2, 1}, true}));
}

TEST(AreaCellDistance, KingsStepsToTheNearestCorner)
{
    using battle::logic::area_cell_distance;
    EXPECT_EQ(area_cell_distance({3, 3, 5, 5}, {6, 3}), 2);
    EXPECT_EQ(area_cell_distance({3, 3, 5, 5}, {4, 4}), 0);
    EXPECT_EQ(area_cell_distance({3, 3, 4, 4}, {0, 5}), 3);
    // The centre of a 3x3 area is one step from every corner.
    EXPECT_EQ(area_cell_distance({0, 0, 3, 3}, {1, 1}), 1);
}

TEST_F(PlacementTest, TheGameRulesAnswerThroughThePort)
{
    draw({"#######", "#f....#", "#######"});
    battle::logic::install_game_rules();
    battle::logic::rules_port_t& rules = battle::logic::rules_port();
    const placement_request_t unit = request(plain_foe, 1);
    EXPECT_FALSE(rules.is_free_spot({1, 1}, unit));
    EXPECT_TRUE(rules.is_free_spot({2, 1}, unit));
    EXPECT_EQ(rules.direction_offset(9, 0), (cell_pos{0, -2}));
    EXPECT_EQ(rules.find_adjacent_cell({1, 1}, 0, unit, 0, std::nullopt), (cell_search_t{{2, 1}, true}));
    EXPECT_EQ(rules.find_spiral_cell({3, 1}, 0, unit, std::nullopt), (cell_search_t{{3, 1}, true}));
    // A reference point makes it the nearest search.
    EXPECT_EQ(rules.find_spiral_cell({3, 1}, 0, unit, stratum::cell_to_point({5, 1})), (cell_search_t{{4, 1}, true}));
}

// The placement puts the player at the centre of a room the population has filled already: a
// unit standing there keeps its cell and the player takes a free one beside it.
TEST_F(PlacementTest, ThePlayerAtAChosenCellKeepsOffTheUnitStandingThere)
{
    battle::logic::install_game_rules();
    struct case_t {
        const char* name;
        std::vector<std::string> rows;
        std::optional<cell_pos> player; // none: not placed
    } const cases[] = {
        {"a free centre is kept", {"#######", "#.....#", "#.....#", "#.....#", "#######"}, cell_pos{3, 2}},
        {"a foe on the centre", {"#######", "#.....#", "#..f..#", "#.....#", "#######"}, cell_pos{3, 3}},
        {"the room full", {"#####", "#fff#", "#fff#", "#####"}, std::nullopt},
    };
    for (const case_t& c : cases) {
        system().units.clear();
        system().player_cache.reset();
        draw(c.rows);
        const std::size_t foes = floor.units.size();
        const battle::set_player_result_t placed = battle::set_player(system(), 10, stratum::unset_cell_pos, 4);
        EXPECT_EQ(placed.ok, c.player.has_value()) << c.name;
        const auto player = battle::get_player_unit(system());
        ASSERT_EQ(player != nullptr, c.player.has_value()) << c.name;
        if (!player) {
            EXPECT_EQ(system().units.size(), foes) << c.name << ": nothing placed";
            continue;
        }
        const cell_pos at{player->area.x0, player->area.y0};
        EXPECT_EQ(at, *c.player) << c.name;
        EXPECT_EQ(system().units.size(), foes + 1) << c.name;
        for (const auto& [letter, foe] : floor.units)
            EXPECT_NE((cell_pos{foe->area.x0, foe->area.y0}), at) << c.name << ": two units share a cell";
    }
}

} // namespace
} // namespace orvane::test
