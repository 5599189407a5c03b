#pragma once
// The order in which the cells around a centre are tried when something is put near it: the
// centre, the ring of its eight neighbours, then ring after ring outwards, each ring starting
// toward a direction.
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::stratum {

// The offset of the n-th cell for a direction 0-8 (8 acts as 0): 0 the centre, 1-8 the first
// ring beginning with the neighbour in that direction, then each further ring beginning straight
// ahead (an orthogonal direction) or at the ring's corner ahead (a diagonal one). A direction
// outside 0-8 or a negative n gives the unset cell.
cell_pos direction_offset(std::int32_t n, std::int32_t direction);

// The centre moved by that offset; unset when the offset is.
cell_pos spiral_cell(cell_pos centre, std::int32_t n, std::int32_t direction);

} // namespace orvane::stratum
