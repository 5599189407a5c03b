#pragma once
// Reach around units: the cells of a range request or of a unit's basic skill, how far a list
// of skills reaches, and the nearness tests between units, objects and areas.
#include "battle/logic/ranges/reach_cells.h"

#include <span>

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::logic {

// Reach ids that are no shape of the table: the whole floor, areas around tracked units and
// random cells (0x220000F0-0x220000FC), and the user's own range (0x22FFFFFF).
bool is_whole_floor_reach(std::int32_t range_id);

// The request's row for the unit's footprint width, its offsets for the facing, filtered for
// the unit's footprint.
cell_list_t reach_cells_for_request(const range_request_t& request, const unit::unit_t& unit, cell_selection selection,
                                    std::int32_t direction, bool add_holder);
// The unit's basic skill in one facing, or in all facings together.
cell_list_t basic_skill_cells_toward(const unit::unit_t& unit, std::int32_t direction);
cell_list_t basic_skill_cells(const unit::unit_t& unit);

// The farthest cell (king's steps) the usable skills of the list reach: at least btConfig 175,
// btConfig 176 for a skill that reaches the whole floor, plus btConfig 177 for kinds whose
// reach flags have 0x08.
std::int32_t skills_reach(std::span<const std::int32_t> skill_ids, const unit::unit_t& unit);

// Nearness with a margin of cells (a negative margin counts as 0).
struct reach_margin_t {
    std::int32_t margin = 0;
    bool no_room = false; // the room does not count
};
// The box grown by the margin on every side meets the other box.
bool box_meets_grown(const stratum::cell_box& box, const stratum::cell_box& other, std::int32_t margin);
// In the room (unless -1 or `no_room`), else within the margin of the unit's footprint.
bool in_reach(const unit::unit_t& unit, const stratum::cell_box& other, std::int32_t room, reach_margin_t margin);
// A box within the margin of the unit's footprint, or a position inside the grown footprint.
bool near_area(const unit::unit_t& unit, const stratum::cell_box& other, std::int32_t margin);
bool near_area(const unit::unit_t& unit, stratum::cell_pos position, std::int32_t margin);
// With `use_partner`, a unit in a hug whose other side lives is measured by that other unit.
bool near_unit(const unit::unit_t& unit, const unit::unit_t& other, std::int32_t margin, bool use_partner);

// Whether a unit of the floor (a companion, with `companions_only`) carries passive kind 131.
bool any_unit_has_passive_kind(const system_t& system, bool companions_only);

} // namespace orvane::battle::logic
