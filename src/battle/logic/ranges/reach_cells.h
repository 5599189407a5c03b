#pragma once
// From a range row's offsets to the floor cells a user standing on a footprint reaches: the
// offsets moved to the footprint, the cell of a unit holding the user, and the row's blocking
// rules (open cells, walls on the way, the user's room, connection to the footprint).
#include "battle/logic/ranges/range_table.h"

namespace orvane::battle {
class system_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Absolute cells; sort_offsets sorts them as well.
using cell_list_t = offset_list_t;

// (y, x) order: rows north to south, each west to east.
bool yx_before(stratum::cell_pos a, stratum::cell_pos b);
// The cell moved by the offset, wrapping around the int range (offsets come from outside).
stratum::cell_pos shifted_cell(stratum::cell_pos at, stratum::cell_pos by);
bool box_holds(const stratum::cell_box& box, stratum::cell_pos at);
// Nearest to the box's centre first (squared, in floats; a distance that is no number sorts
// last), ties in (y, x) order.
void sort_by_distance(cell_list_t& cells, const stratum::cell_box& box);

// `held`: the user is being held; `add_holder`: the holder's cell joins the list then. Cells at
// equal distance from the footprint's centre keep (y, x) order in the distance sorts.
cell_list_t filter_reach_cells(const offset_list_t& offsets, const rangeinf_t* row, const system_t& system,
                               const unit::unit_t& user, const stratum::cell_box& footprint, bool held,
                               bool add_holder);
// Sorts the cells by (y, x) and adds the origin of the unit holding the user, when that unit's
// hug holds a live unit and the cell is not there yet.
void add_holder_cell(cell_list_t& cells, const unit::unit_t& user);

} // namespace orvane::battle::logic
