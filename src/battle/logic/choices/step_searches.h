#pragma once
// Where computer-controlled units step: toward a cell or a box, to a room's exit, away from a
// threat by an exit, away from points, and wandering off from where they have been. Each search
// orders its candidate steps by fixed keys after a shuffle drawn from the unit's `random_0`
// (equal keys keep the shuffled order) and takes the first step the floor allows through
// `move_unit`. In a passage these searches never step diagonally.
#include "battle/logic/steps/step_order.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvane::battle::logic {

// A step to a cell: direction -1 is staying (the cell is the unit's own); the cell index is -1
// off the floor.
struct step_record_t {
    std::int32_t direction = -1;
    std::int32_t x = 0;
    std::int32_t y = 0;
    stratum::grid_no cell = stratum::no_cell;
};

// The eight steps around the unit's top-left cell in an order drawn from its `random_0`.
std::vector<step_record_t> shuffled_steps(unit::unit_t& unit);

// Tries the steps in order: -1 when staying comes first, 1 when a step was made, 0 when none
// could be. `avoid_marked` goes to the step order.
std::int32_t try_steps(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool avoid_marked,
                       std::span<const step_record_t> steps);
// The same without avoiding marked objects; whether staying came first or a step was made.
bool try_steps_plain(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::span<const step_record_t> steps);

// One step nearer the box: 1 stepped, -1 staying is best (never with `no_stay`), 0 nothing
// done. `use_marks` puts steps onto marked objects last and keeps a swerve off them. Clears the
// unit's destination.
std::int32_t step_toward_box(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool use_marks,
                             const stratum::cell_box& target);
// The same toward one cell; whether the answer was not 0.
bool step_toward_cell(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool use_marks,
                      stratum::cell_pos cell);

// Chasing the target box. With `local_phase` the steps next to the unit come first, each
// weighed by how many other units could strike the unit where it would stand; in a passage
// with `no_stay` and `reach_check` a unit whose basic skill reaches a unit in its way only takes
// steps that bring it nearer and sets `reached`. Then the floor's route toward another room, the
// passage route, and (without `reach_check`) a plain step toward the box. `room` is the unit's
// room or -1. 1 stepped, -1 staying is best, 0 nothing done.
std::int32_t chase(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool reach_check,
                   bool local_phase, std::int32_t room, const stratum::cell_box& target, bool& reached);

// A step toward an exit of the room, keeping the destination chosen on an earlier turn while it
// is one of the exits; a new one is the exit the unit left longest ago (or never), drawn at
// random among equals. Whether something was done.
bool head_for_room_exit(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::int32_t room);
// A step toward the room's exit nearest the unit among those nearer to it than to the threat.
bool escape_via_room_exit(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::int32_t room,
                          const unit::unit_t& threat);
// A step that keeps the unit farthest from the points (king's steps in a room, city-block steps
// in a passage); whether a step was made.
bool flee_points(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::span<const stratum::grid_point> points);
// Away from the threat and the party's companions.
bool flee_from(order_list_t& orders, unit::unit_t& unit, walk_mode mode, const unit::unit_t& threat);
// A step to where the unit has been least lately: 1 stepped, -1 not, 0 the unit has no trail.
std::int32_t wander(order_list_t& orders, unit::unit_t& unit, walk_mode mode);

} // namespace orvane::battle::logic
