#pragma once
// The facing from which a unit's skill reaches its target: the current facing first, then one,
// two and three eighths either way.
#include "battle/logic/commands/turn_step_records.h"

namespace orvane::battle::logic {

// {null row, current facing} when no facing works or the search may not run (a unit below
// 1 HP, a durably inert actor or a skill it may not use, unless forced; no row).
facing_choice_t find_facing(unit::unit_t& actor, unit::unit_t& target, const info::skillinf_t* row, bool force);

} // namespace orvane::battle::logic
