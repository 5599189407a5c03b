// Random units called onto a floor: the cap of a call, the search around a position with its
// fallback to the whole floor, one cell per unit, and the mutant rate.
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/population/summoning.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <set>

using namespace orvane;
using stratum::cell_pos;

namespace {

// A cell is free while no unit covers it; the search around a position answers what the test
// scripted and remembers what it was asked.
struct summon_rules_t : battle::logic::rules_port_t {
    bool is_free_spot(cell_pos position, const battle::logic::placement_request_t& request) override
    {
        for (const auto& [serial, object] : request.system->units) {
            const stratum::cell_box area = object->place();
            if (position.x >= area.x0 && position.x < area.x1 && position.y >= area.y0 && position.y < area.y1)
                return false;
        }
        return true;
    }
    battle::logic::cell_search_t find_adjacent_cell(cell_pos origin, std::int32_t direction,
                                                   const battle::logic::placement_request_t& request,
                                                   std::int32_t start_index,
                                                   std::optional<stratum::grid_point> reference) override
    {
        searches.push_back({origin, direction, start_index, reference.has_value()});
        EXPECT_FALSE(request.keep_off_exits);
        if (adjacent.empty())
            return {origin, false};
        const cell_pos cell = adjacent.front();
        adjacent.erase(adjacent.begin());
        return {cell, true};
    }
    struct search_t {
        cell_pos origin;
        std::int32_t direction;
        std::int32_t start_index;
        bool with_reference;
    };
    std::vector<cell_pos> adjacent; // found cells, one per search; none: not found
    std::vector<search_t> searches;
};

class Summoning : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::logic::install_rules_port(&rules);
        // Column 1 of the header row is race 20, a unit of no family.
        floor_row = *info::find_floor(5);
        std::fill(std::begin(floor_row.enemy_weights), std::end(floor_row.enemy_weights), 0.0f);
        floor_row.enemy_weights[1] = 1.0f;
        system().floor_info->floor_row = &floor_row;
        system().race_distributer.reset();
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        RuleTest::TearDown();
    }

    // Three rooms of 15 cells; 'e' stands enemies of row 20.
    void three_rooms(const std::string& middle)
    {
        system().units.clear();
        test::legend_t legend;
        legend.units['e'] = {.race = 20, .side = 0x0100};
        const std::string wall = "#################";
        test::build_fixture_floor(system(), {wall, middle, middle_free, middle_free, wall}, legend);
    }

    std::vector<std::shared_ptr<battle::unit::unit_t>> summon(cell_pos position, std::int32_t count, bool force,
                                                              double mutant_rate = 0.0)
    {
        return battle::summon_units(system(), position, 2, count, force, mutant_rate);
    }

    static constexpr const char* middle_free = "#.....#.....#...#";
    summon_rules_t rules;
    info::floorinf_t floor_row{};
};

TEST_F(Summoning, TheCapOfACallStandsForEveryUnitOfIt)
{
    // btConfig 88 is 1.0: three rooms hold three counted units.
    struct case_t {
        const char* what;
        std::string middle;
        bool force;
        std::size_t made;
    };
    const case_t cases[] = {
        {"two stand: all three come", "#e....#e....#...#", false, 3},
        {"at the cap", "#e....#e....#e..#", false, 0},
        {"at the cap, forced", "#e....#e....#e..#", true, 3},
    };
    for (const case_t& c : cases) {
        three_rooms(c.middle);
        EXPECT_EQ(summon(stratum::unset_cell_pos, 3, c.force).size(), c.made) << c.what;
    }
}

TEST_F(Summoning, AroundAPositionTheUnitFacesIt)
{
    three_rooms(middle_free);
    const cell_pos position{3, 2};
    rules.adjacent = {{4, 3}, {3, 2}};
    const auto units = summon(position, 2, false);
    ASSERT_EQ(units.size(), 2u);
    ASSERT_EQ(rules.searches.size(), 2u);
    for (const auto& search : rules.searches) {
        EXPECT_EQ(search.origin, position);
        EXPECT_EQ(search.direction, 2);
        EXPECT_EQ(search.start_index, 0);
        EXPECT_FALSE(search.with_reference);
    }
    EXPECT_EQ(units[0]->area.x0, 4);
    EXPECT_EQ(units[0]->area.y0, 3);
    EXPECT_EQ(stratum::direction_vector(units[0]->dir), (cell_pos{-1, -1}));
    // On the position itself there is nothing to face: the search's direction.
    EXPECT_EQ(units[1]->area.x0, 3);
    EXPECT_EQ(units[1]->dir, 2);
    // No mutants at a rate of 0.
    for (const auto& unit : units)
        EXPECT_EQ(unit->side_flags >> 8, battle::spawn_ordinary);
}

TEST_F(Summoning, ABlockedSearchFallsBackToTheWholeFloorOneCellEach)
{
    three_rooms(middle_free);
    const auto units = summon({3, 2}, 12, false, 1.0);
    // The cap is decided once for the call, below it; the twelve never share a cell.
    ASSERT_EQ(units.size(), 12u);
    std::set<std::pair<std::int32_t, std::int32_t>> cells;
    for (const auto& unit : units) {
        cells.insert({unit->area.x0, unit->area.y0});
        // A rate of 1.0 makes every one a mutant.
        EXPECT_EQ(unit->side_flags >> 8, battle::spawn_mutant);
    }
    EXPECT_EQ(cells.size(), 12u);
    EXPECT_EQ(rules.searches.size(), 12u);
}

TEST_F(Summoning, NothingWithoutARace)
{
    three_rooms(middle_free);
    floor_row.enemy_weights[1] = 0.0f;
    system().race_distributer.reset();
    EXPECT_TRUE(summon(stratum::unset_cell_pos, 3, true).empty());
    EXPECT_EQ(battle::pick_race_unit(system()).row, nullptr);
}

} // namespace
