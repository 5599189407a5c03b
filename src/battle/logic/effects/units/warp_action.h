#pragma once
// The warp (kind 7): each target goes to another place on the floor, to the floor's warp
// objects or to a free spot away from where it stands. The party travels together: its living
// members join the targets, the player first, and each later member lands beside one warped
// before it.
#include "battle/logic/actions/action.h"
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle::logic {

class warp_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    // Gathers the party when one of its members is a target; true when a target lives.
    bool global_before_compute(unit_states_t& targets) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    // The first free cell beside a party member warped earlier in this order.
    bool follow_earlier_member(act::subject_t& subject, unit_state_t& target);
    void announce(const unit::unit_t& unit);
};

// Moves the target to the cell, out of any hold, and records the move in the order.
void warp_move(action_t& action, act::subject_t& subject, unit_state_t& target, stratum::cell_pos cell);

// The AI's judgement of a kind-7 row: 0 use, 2 not suitable.
std::int32_t judge_warp(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
