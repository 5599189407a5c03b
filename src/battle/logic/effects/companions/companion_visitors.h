#pragma once
// The callables that the walks over a unit's companions call for each companion.
#include "battle/logic/orders/order_makers.h"

#include <functional>

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class bogey_unit_t;
class unit_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

using companion_visitor_t = std::function<void(unit::bogey_unit_t&)>;

// Each companion met fades out over half a second, late in the action's presentation, and is
// removed.
companion_visitor_t dismissal_visitor(act::action_t& action);
// Each companion met has its actor removed after half a second, by an order of the list that
// waits for `acting` when there is one.
companion_visitor_t actor_removal_visitor(order_list_t& orders, const unit::unit_t* acting);

} // namespace orvane::battle::logic
