#pragma once
// The message row (kind 69): one battle-log line with the acting unit's name, and the name of the
// item the use came from when a menu noted it.
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

// Row: the battle text (first word; 0 writes nothing and leaves the noted names alone).
class message_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

} // namespace orvane::battle::logic
