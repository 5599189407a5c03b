#pragma once
// The floor the population tests fill: the table's level-70 floor of the first maze mode (whose
// drop rows hold the population's fixed and weighted rows), three rooms of free cells, a free-spot
// test that refuses cells under units and floor objects, and reference rows of the test's own.
#include "battle/kit/occupied_rules.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/game_record.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <map>
#include <string>
#include <vector>

namespace orvane::test {

class PopulationTest : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::logic::install_rules_port(&rules);
        data::set_maze_mode({1, 1, 0, false});
        build_rooms();
        battle::floor_info_t& floor = *system().floor_info;
        floor.floor_row = info::find_floor(70);
        floor.floor_extra = 70;
        floor.floor_word = 1;
        reference = *floor.floor_row;
        system().trap_reference = &reference;
        system().item_reference = &reference;
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        RuleTest::TearDown();
    }

    // Three rooms, 39 cells.
    void build_rooms(const legend_t& legend = {})
    {
        system().units.clear();
        system().lowers = {};
        const std::string wall = "#################";
        const std::string room = "#.....#.....#...#";
        build_fixture_floor(system(), {wall, room, room, room, wall}, legend);
    }

    void floor_type(std::uint32_t type)
    {
        system().floor_info->floor_word = 1 | (type << 16);
    }

    // Floor objects by row id.
    std::map<std::int32_t, int> objects_by_row() const
    {
        std::map<std::int32_t, int> rows;
        for (const auto& entry : system().lowers.entries)
            ++rows[entry.lower->race->id];
        return rows;
    }

    occupied_rules_t rules;
    info::floorinf_t reference{};
};

} // namespace orvane::test
