#pragma once
// A unit leaving play lets go of what holds it: the unit holding it, the unit itself and the unit it
// holds lose their hold, and a computer-controlled unit hidden from view is shown again before its
// hide ends.
#include "battle/logic/orders/order_makers.h"

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// As whole orders of the turn; `acting` names the unit the hold outcomes are told against.
void discard_npc(order_list_t& orders, unit::unit_t& unit, const unit::unit_t* acting);
// As suborders of the action that took the unit off.
void discard_npc_unhide(act::action_t& action, unit::unit_t& unit);

} // namespace orvane::battle::logic
