#pragma once
// Where a warp may put a unit: the cells its destination mode names, the distant ones among
// them, those the unit fits on (or free cells around them), and the one it lands on.
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace orvane::battle {
class system_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Destination modes of a warp row.
namespace warp_mode {
inline constexpr std::int32_t anchor = 1; // the floor's anchor object
inline constexpr std::int32_t traps = 2;  // every warp trap (object kind 4)
} // namespace warp_mode

// The cells the mode names: the anchor object's, or the warp traps' in floor-object order; none
// for other modes.
std::vector<stratum::cell_pos> warp_mode_cells(system_t& system, std::int32_t mode);

// With two candidates or more, only those farther than 6 cells from the area when there are
// any, else only those farther than 3, else all; the order is kept.
void prefer_distant_cells(std::vector<stratum::cell_pos>& candidates, const stratum::cell_box& area);

// Units moved off the floor for a while, with the cells they get back.
using lifted_units_t = std::map<std::shared_ptr<unit::unit_t>, stratum::cell_pos>;
// Remembers the unit's cell (the first one, when lifted twice) and moves its box off the floor.
void lift_off_floor(const std::shared_ptr<unit::unit_t>& unit, lifted_units_t& lifted);
void put_back_on_floor(lifted_units_t& lifted);

// The unit's top-left cell.
stratum::cell_pos unit_corner(const unit::unit_t& unit);

// The free-spot request of the unit itself: its base row's id, its current row's kind, its size.
placement_request_t unit_request(unit::unit_t& unit);

// The candidates the target fits on, with the party's members and the unit the target holds
// lifted meanwhile: its own cell always fits. When none fits, the free cells in the smallest
// square (radius 1 to 3) around the candidates that holds any, in cell order; when no square
// does, the target's own cell if a square met it, else nothing.
void keep_fitting_cells(system_t& system, unit::unit_t& target, std::vector<stratum::cell_pos>& candidates);

// The landing cell: with no candidate a free room cell more than 3 cells from the target, else
// one outside its box, else its own cell; one candidate; or one drawn on the warp stream.
stratum::cell_pos choose_warp_destination(system_t& system, unit::unit_t& target,
                                          std::span<const stratum::cell_pos> candidates);

} // namespace orvane::battle::logic
