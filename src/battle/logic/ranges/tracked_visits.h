#pragma once
// The rules' walks over the battle's tracked units (the party members), each one visit of
// `system_t::visit_tracked_units`. The effects' own per-unit walks call the visit directly.
#include "battle/logic/orders/order_makers.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

// The cell (the box's corner) of every live tracked unit.
void collect_tracked_unit_cells(system_t& system, std::vector<stratum::cell_pos>& cells);
// The centre of that cell; NaN for an unset cell.
void collect_tracked_unit_centres(system_t& system, std::vector<stratum::grid_point>& centres);
void collect_tracked_units_shared(system_t& system, std::vector<std::shared_ptr<unit::unit_t>>& units);
// The tracked units before the given one whose corner cell is its corner cell, in walk order.
void collect_units_on_same_cell(system_t& system, const unit::unit_t& unit,
                                std::vector<std::shared_ptr<unit::unit_t>>& units);

// For each of the two units, the smallest squared distance between its corner cell and another
// live tracked unit's; INT32_MAX when there is none.
std::pair<std::int32_t, std::int32_t> nearest_other_unit_distances(system_t& system, const unit::unit_t& a,
                                                                   const unit::unit_t& b);

// Whether one step takes the unit into the box of another live tracked unit.
bool tracked_unit_in_one_step(system_t& system, unit::unit_t& unit);

// A flash (singly row 25) on every live tracked unit: whole orders in the plain form without a
// subject, or suborders of the action.
void flash_tracked_units(system_t& system, order_list_t& orders);
void flash_tracked_units_so(system_t& system, act::action_t& action);

// Standing: 1 HP and either the unit's marker byte or a passive of kind 134.
bool any_standing_tracked_unit(system_t& system);
void collect_standing_tracked_units(system_t& system, std::vector<std::shared_ptr<unit::unit_t>>& units);
// Sets `some_standing` at the first standing unit and `with_skill` (stopping there) at the
// first standing unit whose stored skill id is `skill_id`; answers whether it stopped.
bool find_standing_tracked_unit_with(system_t& system, std::int32_t skill_id, bool& some_standing, bool& with_skill);

// The summon bar (0x24000028).
bool any_tracked_unit_with_passive(system_t& system);
// 0x24000012 or 0x24000021.
bool any_tracked_unit_with_passives(system_t& system);

// The data-row ids of the tracked units with 1 HP.
void collect_living_tracked_unit_ids(system_t& system, std::vector<std::int32_t>& ids);

} // namespace orvane::battle::logic
