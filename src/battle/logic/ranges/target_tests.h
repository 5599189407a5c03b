#pragma once
// Whether a user may aim at a unit (its side, and the policy of the current meddling record for
// units that meddle in fights not their own), whether the unit stands where a skill reaches
// (with the straight-line rule of corridors), and the units standing on a set of cells.
#include "battle/logic/ranges/cell_bounds.h"
#include "battle/logic/ranges/reach_cells.h"
#include "battle/stratum/grid_directions.h"

#include <memory>
#include <span>
#include <vector>

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

using shared_units_t = std::vector<std::shared_ptr<unit::unit_t>>;

// Side rules: 0 none, 1 allies (not inert), 2 foes or inert units, 3 every unit, 4 allies or
// inert units, 5 foes (not inert), 6 not inert, 7 inert, 8 foes whose inert operation answers
// false; any other rule holds for nobody. A skill row's selector (bits 4-5 of its target byte) is
// used as the rule.
bool side_rule_holds(const unit::unit_t& user, const unit::unit_t& candidate, std::int32_t rule);
std::int32_t target_selector(const info::skillinf_t& skill);
bool corridor_lines_flag(const info::skillinf_t& skill);

// A unit that is not the player's whose controller carries its mark (held with passive kind 28).
bool is_meddling(unit::unit_t& unit);
// The side rule, and for a meddling candidate the current meddling record's treatment.
bool can_target_side(const unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule);

// The direction of a vector, 0 north and clockwise, halves away from zero; -1 for no vector.
stratum::direction facing_sector(stratum::grid_point vector);

// Some cell of the box is in the cells (sorted by (y, x)); with `corridor_lines`, a user or
// candidate standing in a corridor must also be lined up with the other: spanning its columns
// or rows, touching it, or on an exact diagonal whose cells between are open.
bool footprint_hit(const stratum::cell_box& candidate, const unit::unit_t& user, bool corridor_lines,
                   std::span<const stratum::cell_pos> cells);
bool can_target_unit(const unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule, bool corridor_lines,
                     std::span<const stratum::cell_pos> cells);

// One skill use's view of its targets.
struct target_context_t {
    unit::unit_t& user;
    const info::skillinf_t& skill;
    bool any_unit = false;
    bool corridor_lines = false;
};
// 1 HP and the rule.
bool may_aim_at(const target_context_t& context, unit::unit_t& candidate, std::int32_t rule);
// 1 HP, the rule and the footprint test over the cells (sorted by (y, x)).
bool is_target_unit(const target_context_t& context, unit::unit_t& candidate, std::int32_t rule,
                     std::span<const stratum::cell_pos> cells);
// How a search for the units on cells tests them: the skill's rule (every unit's side with
// `every_side` or `any_unit`); with `any_unit`, a skill for foes never finds its user.
struct unit_search_rule_t {
    std::int32_t rule = 0;
    bool skip_user = false;
};
unit_search_rule_t unit_search_rule(const target_context_t& context, bool every_side);

// The units of the battle's unit map (in id order) that stand on the cells by the search rule.
// The map's units are looked up by cell (`unit_cells.h`).
shared_units_t units_on_cells(const target_context_t& context, std::span<const stratum::cell_pos> cells,
                              bool every_side);

} // namespace orvane::battle::logic
