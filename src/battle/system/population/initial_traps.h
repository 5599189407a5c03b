#pragma once
// The traps a floor starts with, and those a unit scatters later: drawn from the floor's
// weighted trap table onto free room cells.
#include "battle/presentation/command_chain.h"

#include <cstdint>

namespace orvane::info {
struct floorinf_t;
}

namespace orvane::battle {

class system_t;

// `count` draws (with replacement) from the trap table, the fixed traps first with
// `with_fixed`; heavy traps (kind 4, sub-kind 3 or 4) stay off with `exclude_heavy` and on every
// floor that is not a normal one; `flagged_only` keeps the traps a unit may scatter. At most one
// unique trap (byte 71 bit 6) per call. Nothing without a reference row (null: the floor's trap
// reference row). Every trap is tied to `owner` when one is given. The number made.
std::int32_t add_initial_traps(system_t& system, const info::floorinf_t* reference, std::int32_t count,
                               bool exclude_heavy, bool with_fixed, bool flagged_only, command_chain_ptr owner);

// The count from the trap reference row's range (its larger end with `use_maximum`), with the
// fixed traps; true when a trap was made.
bool add_initial_traps_from_floor(system_t& system, bool use_maximum, bool exclude_heavy);

} // namespace orvane::battle
