#pragma once
// The unit's equipped item (equipment kind 7) put to use: as a turn of its own, and as the
// equipment check after an action of the player.
#include "battle/logic/actions/action.h"
#include "battle/logic/resolver/resolver.h"

#include <cstdint>

namespace orvane::battle::logic {

// Uses the unit's worn kind-7 item when the camp interface says it can be used now, the unit
// turned about for the use and back to its facing afterwards, also when the use throws; whether
// the use did something.
bool use_item(order_list_t& orders, unit::unit_t& unit);

// 1 when the player's action (not a counter, not a map event's; its row with byte 83 bit 1) by a
// living player without a kind-12 passive wears its kind-7 item through the slot operation and
// a target that remarked the action holds a kind-102 value that wins its draw (the chance
// stream; 1.0 and above always win), else 0.
std::int32_t item_use_hook(const act::action_t& action, const turn_command_t& command, const unit_state_t& user,
                           const unit_states_t& targets);

} // namespace orvane::battle::logic
