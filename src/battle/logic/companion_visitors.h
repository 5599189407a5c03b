#pragma once
// The callables that the walks over a unit's companions call for each companion.
#include <functional>

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class bogey_unit_t;
}

namespace orvane::battle::logic {

using companion_visitor_t = std::function<void(unit::bogey_unit_t&)>;

// Each companion met fades out over half a second, late in the action's presentation, and is
// removed.
companion_visitor_t dismissal_visitor(act::action_t& action);

} // namespace orvane::battle::logic
