#pragma once
// The floor's cells as the range and target rules read them: outside the floor (or without one)
// the fixed record: not open, rock, no room.
#include "battle/stratum/room_queries.h"

#include <algorithm>
#include <cstdint>

namespace orvane::battle {
class system_t;
namespace unit {
class unit_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

class floor_cells_t {
public:
    explicit floor_cells_t(const system_t& system);

    const ROGUE::SCell& at(stratum::cell_pos cell) const { return stratum::cell_at(view_, stratum::to_grid_no(cell)); }
    // Walkable.
    bool open(stratum::cell_pos cell) const { return at(cell).walkable() != 0; }
    // A passage cell: no rock and in no room.
    bool in_corridor(stratum::cell_pos cell) const { return stratum::cell_is_open(view_, cell); }
    const stratum::floor_view_t& view() const { return view_; }

private:
    stratum::floor_view_t view_;
};

// The most cells a straight move can cross on the current floor (at least 1): a longer move asked
// for ends at the floor's edge all the same.
inline std::int32_t longest_floor_line()
{
    return std::int32_t(std::clamp<std::uint32_t>(std::max(stratum::grid_width, stratum::grid_height), 1, INT32_MAX));
}

// The room of the unit's corner cell; -1 in none, off the floor or without a battle.
std::int32_t unit_room(const unit::unit_t& unit);

} // namespace orvane::battle::logic
