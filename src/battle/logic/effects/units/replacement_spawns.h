#pragma once
// A unit made in place of another: at its corner, facing and level, and with its leader and
// mutant bits as the spawn's elite and mutant switches.
#include "battle/system/population/spawning.h"

namespace orvane::battle::logic {

spawn_request_t spawn_request_in_place_of(const unit::unit_t& unit);

} // namespace orvane::battle::logic
