#pragma once
// The protocol by which the resolver of a skill use runs the actions of the skill's rows: the
// actions are made in row order with the resolver's own ones after them, act once before the
// targets, decide each target's hit state, run on every target their rows apply to, and act once
// more after the targets.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace orvane::battle::logic {

using action_list_t = std::vector<std::unique_ptr<action_t>>;

// The resolver's own rules inside the protocol.
struct resolution_hooks_t {
    // Whether the row applies to the target; empty: the row's target-class mask against the
    // target's side bytes (info::flags_match).
    std::function<bool(const info::skillinf_t& row, const unit_state_t& target)> row_applies;
    // The resolver's exclusions besides the shelter; empty: none.
    std::function<bool(const unit_state_t& target)> excluded;
    // After the hit test and before the actions run on the target; after they ran, with whether
    // any action applied to it.
    std::function<void(act::subject_t& subject, unit_state_t& target)> before_execute;
    std::function<void(act::subject_t& subject, unit_state_t& target, bool matched)> after_target;
};

struct resolution_t {
    act::action_t* order = nullptr;
    unit_state_t* actor = nullptr;
    identified_items_t* identified_items = nullptr;
    const turn_command_t* command = nullptr;
    std::span<const info::skillinf_t* const> rows; // the skill's rows in table order
    unit_states_t* targets = nullptr;
    resolution_hooks_t hooks;
};

// The target turns towards the acting unit, from the centres of their boxes; when those meet,
// it takes the direction opposite the acting unit's facing. The acting unit itself never turns.
void face_actor(act::subject_t& subject, unit_state_t& target, const unit_state_t& actor);

// The command's skill row when it is a leading row (kind 1), else null.
const info::skillinf_t* leading_row_of(const turn_command_t& command);

// Steps 1-3: the actions of the rows, then the resolver's own ones.
action_list_t make_actions(const resolution_t& resolution);
// Steps 4-7 over the actions; answers the pass stage the after pass was given.
std::int32_t run_actions(const resolution_t& resolution, action_list_t& actions);
// The whole protocol; the caller owns the actions until the resolution ends.
action_list_t resolve_actions(const resolution_t& resolution);

} // namespace orvane::battle::logic
