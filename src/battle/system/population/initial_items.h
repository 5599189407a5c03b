#pragma once
// The items a floor starts with: category counts cut down to the floor's total, two rare kinds
// behind streak-limited chances, the fixed items, then draws per category from the floor's
// weighted item table, each onto a free room cell.
#include "battle/stratum/grid.h"
#include "battle/system/floors/floor_items.h"
#include "data/items/item_slot.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvane::info {
struct floorinf_t;
struct unitinf_t;
} // namespace orvane::info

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

// The item dressed from the first append generator (the floor row and the difficulty choose
// its appends) and dropped at the position, its actor queued.
dropped_item_t make_floor_item(system_t& system, data::item_t item, stratum::cell_pos position,
                               const info::floorinf_t* append_floor);

} // namespace orvane::battle
