#pragma once
// What the player picked up on the cell it stepped onto, and what it left lying there, shown and
// told in the battle log.
#include "battle/turn/step/turn_rules.h"

namespace orvane::battle::logic {

// Takes the items under the player (the port's pick_up_items_under) and appends, per item
// picked up, its pop-up, the removal of its actor, the pick-up sound and its log line, then one
// log line per item left lying. The pick-up's blocked flag.
bool pick_up_at_player_cell(order_list_t& orders, unit::unit_t& player);

} // namespace orvane::battle::logic
