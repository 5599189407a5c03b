#pragma once
// The searches for a free cell near a start cell: they try the spiral of offsets around it
// (the start cell, then ring after ring, at most 200 cells) with the free-spot test and differ
// only in how the first ring is chosen. Nothing found answers the start cell, not found.
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <optional>

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::logic {

// From offset number `first` on. With a preferred cell, offsets up to 8 give the free cell
// nearest it (squared distance; the lower offset number on ties), then the search goes on from
// offset 9 in order. A first number of 200 or more tries nothing.
cell_search_t find_adjacent_cell(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request,
                                 std::int32_t first, std::optional<stratum::cell_pos> preferred);

// The first free cell in offset order.
cell_search_t find_spiral_cell(stratum::cell_pos start, std::int32_t direction, const placement_request_t& request);

// As `find_adjacent_cell` from offset 0 with the Chebyshev distance to the preferred cell;
// without one, `find_spiral_cell`.
cell_search_t find_nearest_adjacent_cell(stratum::cell_pos start, std::int32_t direction,
                                         const placement_request_t& request,
                                         std::optional<stratum::cell_pos> preferred);

// The nearest free cell for the object (its base row's id, its current row's kind and size).
cell_search_t find_free_cell_for(stratum::cell_pos start, unit::object_t& object);

// King's steps from the cell to the area (x1, y1 exclusive): to the cell itself for a single
// cell, else to the nearest of the area's four corner cells.
std::int32_t area_cell_distance(const stratum::cell_box& area, stratum::cell_pos cell);

} // namespace orvane::battle::logic
