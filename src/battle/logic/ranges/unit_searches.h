#pragma once
// Short questions about targets: does a user's skill reach a unit, and which unit it reaches
// first. Searches walk the battle's unit map in id order and stop at the first match; there is
// no ranking by distance.
#include "battle/logic/ranges/target_tests.h"

#include <functional>
#include <optional>

namespace orvane::battle::logic {

// Reach tests: the side rule first, then the footprint test over the cells.
bool row_reaches_unit(unit::unit_t& user, unit::unit_t& candidate, std::int32_t rule, bool corridor_lines,
                      cell_selection selection, rangeinf_t* row);
bool basic_skill_reaches_toward(unit::unit_t& user, unit::unit_t& candidate, const info::skillinf_t& skill,
                                std::int32_t direction);
// Foes and inert units, in corridor lines.
bool basic_skill_reaches_foe(unit::unit_t& user, unit::unit_t& candidate);
bool basic_skill_reaches(unit::unit_t& user, unit::unit_t& candidate, const info::skillinf_t& skill);

// With a margin, the unit must also be near the user (`near_unit`; a negative margin counts
// as 0). The user itself is not passed over.
std::shared_ptr<unit::unit_t> find_target_unit(unit::unit_t& user, std::int32_t rule, bool corridor_lines,
                                               std::span<const stratum::cell_pos> cells,
                                               std::optional<std::int32_t> margin, bool partner);
std::shared_ptr<unit::unit_t> find_basic_target(unit::unit_t& user, std::int32_t rule, bool corridor_lines,
                                                std::optional<std::int32_t> margin, bool partner);
std::shared_ptr<unit::unit_t> find_skill_target(unit::unit_t& user, const info::skillinf_t& skill,
                                                std::optional<std::int32_t> margin, bool partner);
std::shared_ptr<unit::unit_t> find_foe_in_basic_reach(unit::unit_t& user);
std::shared_ptr<unit::unit_t> find_target_toward(unit::unit_t& user, std::int32_t rule, std::int32_t direction,
                                                 std::optional<std::int32_t> margin);

// The first foe or inert unit whose box holds the position (with `partner_box`, the box of the
// unit it holds in its place when it holds one) and that the cells reach in corridor lines.
std::shared_ptr<unit::unit_t> find_unit_at(unit::unit_t& user, stratum::cell_pos position,
                                           std::span<const stratum::cell_pos> cells,
                                           std::optional<std::int32_t> margin, bool partner_box);
// The same with the cells of a range row over its whole shape.
std::shared_ptr<unit::unit_t> find_unit_at_with_row(unit::unit_t& user, stratum::cell_pos position, bool corridor_lines,
                                                    rangeinf_t* row, std::optional<std::int32_t> margin,
                                                    bool partner_box);

// The player's movement checks: the first unit of the map that passes the test, and the first
// that also meets the box grown by the margin on every side (a negative margin counts as 0).
using unit_test_t = std::function<bool(unit::unit_t&)>;
std::shared_ptr<unit::unit_t> first_unit_passing(system_t& system, const unit_test_t& test);
std::shared_ptr<unit::unit_t> first_unit_in_reach(system_t& system, const stratum::cell_box& box, std::int32_t margin,
                                                  const unit_test_t& test);

} // namespace orvane::battle::logic
