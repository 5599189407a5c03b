#pragma once
// A computer-controlled unit of a resist family leaves out the targets its skill cannot affect:
// those of a race the family records as immune to what the skill gives.
#include "battle/logic/ranges/target_tests.h"
#include "data/tables/row_layouts.h"

#include <span>

namespace orvane::battle::unit {
class complete_resist_passives_t;
}

namespace orvane::battle::logic {

// Removes empty entries and every target whose race the family records, for the target's side
// (2 a companion, 1 another party unit, 0 a foe), as immune to a condition that one of the rows
// of kind 4 gives (its `param`) or to the element (0-2) of one of the rows of kind 2. Races the
// family does not record are kept.
void drop_unaffected_targets(shared_units_t& targets, unit::complete_resist_passives_t& family,
                             std::span<const info::skillinf_t* const> rows);

} // namespace orvane::battle::logic
