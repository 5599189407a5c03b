#pragma once
// Ending a unit's hold when it leaves play: the hold passive comes off and whatever follows from
// that (the held unit put down, other consequences of the change) is told, but not the hold's
// own end line.
#include "battle/logic/orders/order_makers.h"

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// As whole orders of the list; `acting` may be null. Nothing for a unit that holds nobody.
void apply_passive_outcome(order_list_t& orders, unit::unit_t& unit, const unit::unit_t* acting);
// As suborders of the action, at the action's default timing.
void apply_passive_outcome_so(act::action_t& action, unit::unit_t& unit);

} // namespace orvane::battle::logic
