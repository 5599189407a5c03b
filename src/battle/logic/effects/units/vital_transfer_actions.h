#pragma once
// Effects that move hit points: the sacrifice (kind 34), which leaves its target a hair above 1
// hit point, and the absorption (kind 42), by which the acting unit gains from each target and
// tells the total once.
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

// A player-side target starts the party's sacrifice state.
class sacrifice_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Row: flags (first word: bit 0 also from a target below 1 HP, bit 1 also from one not hit),
// the base's stat code (value 0; 0x80000000 the damage the target took in this use), the factor
// (real 0) and the addend of a stat base (real 1). At least 1 HP per target.
class absorb_t final : public action_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;

private:
    double gained_ = 0.0; // over this use's targets, told and cleared after the last
};

} // namespace orvane::battle::logic
