#pragma once
// Whether a box of cells may take a unit or a floor object being put on the floor.
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/room_queries.h"

namespace orvane::battle::logic {

// Every cell of the box lies on the floor and is walkable; an empty box is walkable.
bool box_is_walkable(const stratum::floor_view_t& floor, const stratum::cell_box& box);

// The size x size box from the cell, on the request's battle floor (false without one):
// - a unit (kind 1) needs a walkable box no unit overlaps, inert units aside when the placed
//   row passes inert units;
// - a floor object (kinds 3-11) a walkable box with no floor object in it (an item of the
//   ignored id aside) and no inert unit over it;
// - anything else only a walkable box.
// Keeping off exits also refuses a room cell next to one of its room's exits and a passage
// cell with a room cell among its eight neighbours.
bool is_free_spot(stratum::cell_pos cell, const placement_request_t& request);

} // namespace orvane::battle::logic
