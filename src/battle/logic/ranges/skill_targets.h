#pragma once
// The target lists a skill offers from a unit facing a direction, as the capability tests and
// the skill choice ask for them.
#include "battle/logic/ranges/range_targets.h"

namespace orvane::battle::logic {

// The skill's own reach with the row's corridor-line flag; `keep_empty_area` and `any_unit` as
// given.
range_targets_t skill_targets(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction,
                              bool keep_empty_area, bool any_unit, random_source_t random);

// What the unit sees of the skill's targets: empty areas kept, only units the skill may target,
// the basic reach filter on, and the fixed seed of the row's area.
range_targets_t in_sight(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction);

} // namespace orvane::battle::logic
