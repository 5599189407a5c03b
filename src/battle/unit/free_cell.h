#pragma once
// Where an object can be put near a unit: the target cell when it is free, else the ring of
// cells around the unit's area nearest to a point just past the target.
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::info {
struct unitinf_t;
}
namespace orvane::battle {
class system_t;
}

namespace orvane::battle::unit {

struct free_cell_t {
    stratum::grid_no cell;
    bool found;
    bool operator==(const free_cell_t&) const = default;
};

// The rules' free-spot test decides for an object of the race. The aim point lies 0.1 past the
// target, turned by one degree about the area's centre, which settles ties between cells at
// equal distance; rings 1 to 8 are tried, their cells nearest first (row by row among equals),
// cells off the floor skipped. Nothing free: the area's first cell, not found.
free_cell_t nearest_free_cell(system_t& system, const info::unitinf_t& race, const stratum::cell_box& area,
                              stratum::grid_no target);

} // namespace orvane::battle::unit
