#pragma once
// What the controllers remember of a unit's steps: the trail of every unit, where an npc
// entered a room from, where the player left one, a companion's view of its leader's cell.
#include "battle/stratum/grid.h"
#include "battle/stratum/room_queries.h"

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

class log_t;

// The turn flow calls it whenever the unit's cell changes. `ahead` is the unit before a
// companion in the party (the turn flow's unit_ahead), or null.
void keep_trail(unit::unit_t& unit, stratum::grid_no previous, stratum::grid_no next, const unit::unit_t* ahead);

// The log-reversal effect: the trail becomes the position's neighbours (direction order, -1
// off the floor) that were not on it; an AI's exit memory becomes every room cell-list entry
// it did not hold, and its destination is dropped.
void reverse_memory(log_t& controller, stratum::cell_pos position, const stratum::floor_view_t& floor);

} // namespace orvane::battle::logic
