#pragma once
// The cells a ranged attack of the player sweeps on its way to the target: the straight line of
// a one-cell user towards a one-cell target on its row, column or diagonal, else the cells under
// points sampled every quarter cell from the user's centre towards each target cell.
#include "battle/stratum/grid.h"

#include <span>
#include <vector>

namespace orvane::battle::logic {

// The path cells between the user and the target box, sorted, the box's own cells left out.
std::vector<stratum::grid_no> sweep_path_cells(const stratum::cell_box& user_box, bool one_cell_user,
                                               const stratum::cell_box& target_box,
                                               std::span<const stratum::grid_no> target_cells);

} // namespace orvane::battle::logic
