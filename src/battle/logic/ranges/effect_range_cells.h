#pragma once
// The cells a range covers around a box, for the presentation's effects that are aimed at a
// range rather than at units.
#include "battle/logic/ranges/reach_cells.h"
#include "battle/stratum/grid.h"
#include "data/rules/passives.h"

#include <cstdint>

namespace orvane::battle::logic {

// The range's row for the box's width (stepped by the user's kind-86 passives), its whole shape
// for the facing laid from the box's top-left cell, nearest to the box's centre first. An
// offset element that was no number keeps the unset coordinate.
cell_list_t effect_range_cells(const data::passive_counts_t& passives, std::int32_t range_id, std::int32_t facing,
                               const stratum::cell_box& box);

// Hands the computation to the presentation's effects.
void install_effect_range_cells();

} // namespace orvane::battle::logic
