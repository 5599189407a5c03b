#pragma once
// Rows that only mark: the plain hit (kind 30), which lets a skill reach and show its targets
// without an effect of its own, and the thief's step request after a robbery (kind 38).
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

class hit_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& /*target*/) override { return true; }
    bool run(act::subject_t& /*subject*/, unit_state_t& /*target*/) override { return true; }
};

// Once a robbery of the same skill marked the target, the acting unit asks for its step, unless
// a living elite tops the active stack.
class req_step_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

} // namespace orvane::battle::logic
