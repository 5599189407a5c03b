#pragma once
// Which units changed cell while a command ran: the cells of the unit map's units taken before,
// compared after, together with the units placed on the floor meanwhile.
#include "battle/logic/commands/turn_step_records.h"

#include <memory>
#include <vector>

namespace orvane::battle {

class unit_map_t;

namespace logic {

cell_snapshot_t snapshot_cells(const unit_map_t& units);
// Empties the placed units (`placed_units`, spawning.h); the cells are taken again only when the map changed since.
void refresh_snapshot(cell_snapshot_t& snapshot, const unit_map_t& units);
// Live units whose cell differs from the snapshot's, with their old cells (the snapshot takes
// the new ones), then the placed units with their current cells; empties the placed units.
moves_t collect_moves(cell_snapshot_t& snapshot);

} // namespace logic

} // namespace orvane::battle
