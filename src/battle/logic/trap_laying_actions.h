#pragma once
// Effects that put traps on the floor. The ring trap (kind 59) surrounds the acting enemy with
// traps of the configured kinds, ring by ring out to four cells from its box.
#include "battle/logic/action.h"

namespace orvane::battle::logic {

// Row: the message (int16 at 0x22), the trap count of rings 1-4 (signed bytes at 0x24-0x27) and
// the chance that a candidate cell of each ring stays (reals at 0x34-0x40). Draws from a copy of
// the acting unit's `random_2`, which keeps its state. Does nothing for a unit that is not
// computer-controlled.
class add_trap_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

} // namespace orvane::battle::logic
