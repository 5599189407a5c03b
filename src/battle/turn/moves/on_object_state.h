#pragma once
// Whether a unit stands on a special floor object (data id 1014): the state its controller keeps
// (1 on, -1 off, 0 not yet known), which switches the on-object upkeep and the unit's aura.
#include <functional>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

class log_t;

struct on_object_change_t {
    bool on = false;
    bool changed = false;
};

// Without kind 79 the unit is off; with it, on when the floor counts every unit as on an object
// or poison rain falls, else when an object of data id 1014 lies in its area.
on_object_change_t update_on_object_state(const unit::unit_t& unit, log_t& controller, bool has_kind79);

// Only for a unit with kind 79 or standing on an object: when the state changed the handler is
// called with the new state (an empty handler throws std::bad_function_call before anything
// changes). Answers whether it was called.
bool notify_on_object_change(const unit::unit_t& unit, log_t& controller,
                             const std::function<void(bool on)>& handler);

} // namespace orvane::battle::logic
