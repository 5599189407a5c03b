#pragma once
// After an effect that changes the whole field (silence, poison rain), every unit's condition
// display and its on-object state are brought up to date in the action's order.

namespace orvane::battle {
class system_t;
}
namespace orvane::battle::act {
class action_t;
}

namespace orvane::battle::logic {

// For every unit of the battle in id order: its caches reset, then its conditions and reaction
// auras shown (flag 0).
void push_condition_displays(system_t& battle, act::action_t& action);
// The displays, then for every unit whose on-object state changed: its aura (kind 2) switched to
// the new state.
void log_to_all_controllers(system_t& battle, act::action_t& action);

} // namespace orvane::battle::logic
