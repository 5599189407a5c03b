#pragma once
// The items a floor starts with: category counts cut down to the floor's total, two rare kinds
// behind streak-limited chances, the fixed items, then draws per category from the floor's
// weighted item table, each onto a free room cell.
#include "battle/stratum/grid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {

class system_t;

// Index 0 the total, 1-13 the categories.
using item_counts_t = std::array<std::int32_t, 14>;

// Takes categories away one at a time until they fit the total: on the first three normal
// floors categories 1-5 and 7 half as often as the others.
void cut_item_counts(system_t& system, item_counts_t& counts, bool early_floor);

// With `all_of_each` one item of every table entry whose category may come, without draws.
// True when an item was made.
bool add_initial_items(system_t& system, bool all_of_each);

// An item of the row on a free cell of `candidates`, dressed from the first append generator
// and known when the run knows its kind; true when it was made.
bool place_item(system_t& system, const info::unitinf_t& row, const std::vector<stratum::grid_no>& candidates);

} // namespace orvane::battle
