#pragma once
// Effects that take items away from the party: carried items scattered around the target, some
// of which may break (kind 32), equipment knocked off onto the floor (68) and equipment taken
// off (70).
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the number of items, a (first word) or drawn between a and b (value 0) when a < b, below
// 1 no limit; the quiet flag (value 1): 0 marks a protected target unaffected and lets the
// subject cry out.
class drop_items_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Row: the slot mask (first word, bit k equipment kind 7 + k); values 0 and 1 both 0 drop at the
// target's own cell, else anywhere on the floor, nearer cells first.
class drop_equip_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the slot mask (first word) and the chance (real 0), rolled once per target.
class unequip_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The AI's judgement of a kind-32 row: 0 when the candidate is a living player-side unit that is
// not inert and the party carries an item that could be dropped, else 2.
std::int32_t judge_drop_items(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
