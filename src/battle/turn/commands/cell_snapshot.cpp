#include "battle/turn/commands/cell_snapshot.h"

#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/unit_activation.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

cell_snapshot_t snapshot_cells(const unit_map_t& units)
{
    cell_snapshot_t snapshot;
    refresh_snapshot(snapshot, units);
    return snapshot;
}

void refresh_snapshot(cell_snapshot_t& snapshot, const unit_map_t& units)
{
    placed_units().clear();
    if (snapshot.counter == units.change_counter())
        return;
    snapshot.counter = units.change_counter();
    snapshot.assignments = unit::area_assignments;
    snapshot.entries.clear();
    snapshot.entries.reserve(units.size());
    for (const auto& [id, object] : units)
        if (object && object->is_unit()) {
            auto unit = std::static_pointer_cast<unit::unit_t>(object);
            snapshot.entries.push_back({unit, unit.get(), cell_index(*unit), unit->area.x0, unit->area.y0});
        }
}

moves_t collect_moves(cell_snapshot_t& snapshot)
{
    moves_t moves;
    if (placed_units().empty() && snapshot.assignments == unit::area_assignments)
        return moves;
    snapshot.assignments = unit::area_assignments;
    for (cell_snapshot_t::entry_t& entry : snapshot.entries) {
        if (entry.unit.expired() || (entry.live->area.x0 == entry.x && entry.live->area.y0 == entry.y))
            continue;
        entry.x = entry.live->area.x0;
        entry.y = entry.live->area.y0;
        const std::int32_t cell = cell_index(*entry.live);
        if (cell != entry.cell) {
            moves.units[entry.live->unit_id] = {entry.unit, entry.cell};
            entry.cell = cell;
        }
    }
    for (const std::weak_ptr<unit::unit_t>& placed : placed_units()) {
        const std::shared_ptr<unit::unit_t> unit = placed.lock();
        if (!unit)
            continue;
        moves.units.try_emplace(unit->unit_id, moves_t::entry_t{unit, cell_index(*unit)});
        moves.placed = true;
    }
    placed_units().clear();
    return moves;
}

} // namespace orvane::battle::logic
