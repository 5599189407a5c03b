#pragma once
// Curses on the party's equipment: the curse row (kind 9) curses or uncurses what a unit kind
// wears, or lifts the curse from one cursed piece by chance; the decurse row (79) lifts them
// from the acting unit's own equipment.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the curse flag (first word: set curses, 0 uncurses) and real 0: NaN the equipment mode,
// else the chance of lifting one curse.
class curse_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    bool lifting_mode() const;
    bool lift_one(act::subject_t& subject, unit_state_t& target);
};

// Row: the object kind of the equipment to uncurse (first word, 7-9); 0x80000000 all of it.
class decurse_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t&, unit_state_t&) override { return false; }
    bool global_before_compute(unit_states_t& targets) override;
};

// The AI's judgement of a kind-9 row against a candidate: 0 use, 2 not suitable.
std::int32_t judge_curse(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
