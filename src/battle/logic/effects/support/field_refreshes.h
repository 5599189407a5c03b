#pragma once
// After an effect that changes the whole field (silence, poison rain), every unit's condition
// display and its on-object state are brought up to date in the action's order, or, when such a
// field state ends with the turn, as orders of the turn's list.
#include "battle/logic/orders/order_makers.h"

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

// The same as orders of the list, each of one unit: with the unit as subject, or detached (no
// subject) when the turn's current actor is gone. The logged forms add the aura changes.
void collect_condition_orders(system_t& battle, order_list_t& orders);
void make_condition_order(system_t& battle, order_list_t& orders);
void collect_condition_orders_logged(system_t& battle, order_list_t& orders);
void make_change_aura(system_t& battle, order_list_t& orders);

} // namespace orvane::battle::logic
