#pragma once
// What one use of a skill by one unit facing one direction reaches: the reach cells, and the
// candidate targets, each with the box it aims at, the cells its area covers and the units
// standing there. Nothing on the floor changes; a tie between equally near cells may draw once
// from the program-wide generator.
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/target_tests.h"
#include "battle/unit/random_source.h"

namespace orvane::battle::logic {

// Reach and area ids that are rules rather than shapes of the table.
namespace range_id {
inline constexpr std::int32_t whole_floor = 0x220000F0;     // every open cell; as an area, all in one
inline constexpr std::int32_t each_unit = 0x220000F1;       // as an area: each unit in the reach
inline constexpr std::int32_t around_target = 0x220000F2;   // as an area: the units at the chosen cell
inline constexpr std::int32_t floor_but_user = 0x220000F5;  // every open cell but the user's
inline constexpr std::int32_t random_cell = random_range_a; // as an area: one random reach cell
inline constexpr std::int32_t random_occupied = random_range_b;
inline constexpr std::int32_t tracked_units = 0x220000F8;   // the party members' cells
inline constexpr std::int32_t around_tracked = 0x220000F9;  // as an area: 3x3 around party members
inline constexpr std::int32_t player_and_tracked = 0x220000FA;
inline constexpr std::int32_t recorded_cells = 0x220000FB; // the dungeon run's cells
inline constexpr std::int32_t living_tracked = 0x220000FC;
} // namespace range_id

struct range_hit_t {
    stratum::cell_box box{};
    cell_list_t cells;
    shared_units_t units;
};
// Rows north to south, each west to east.
cell_list_t cells_of_box(const stratum::cell_box& box);
range_hit_t make_search_node(const stratum::cell_box& box, cell_list_t cells, shared_units_t units);
range_hit_t make_search_area(const stratum::cell_box& box);
range_hit_t make_search_cell(stratum::cell_pos cell, cell_list_t cells, shared_units_t units);

struct range_targets_t {
    std::vector<range_hit_t> hits; // in the order made
    cell_list_t reach;
    bool projectile = false;
    bool run_to_wall = false;
    bool direction_free = false; // the reach does not depend on the facing
};

// One use of a skill. The random source's id is the area's id (0: each unit in the reach, with
// the fixed seed).
struct range_use_t {
    const info::skillinf_t& skill;
    unit::unit_t& user;
    std::int32_t direction = 0;
    random_source_t random{0};
    range_request_t request{}; // an id other than 0 replaces the skill's reach
    bool corridor_lines = false;
    bool keep_empty_area = false; // an area without units is still a target
    bool any_unit = false;        // every side counts
    bool basic_reach_filter = false;
};

// An unknown reach or area id, a row missing for the user's width or a user off the floor is
// logged once (until the range table is reset) and reaches nothing.
range_targets_t compute_range_targets(const range_use_t& use);

// Moves the cells whose direction from the centre (halves away from zero) is the facing to the
// front; answers how many there are.
std::size_t keep_cells_in_direction(cell_list_t& cells, stratum::grid_point centre, std::int32_t facing);

} // namespace orvane::battle::logic
