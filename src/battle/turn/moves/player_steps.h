#pragma once
// What follows a player's step: its on-object state, the floor-map marks, the trails, the
// enemies' memory of the room the player left, the reach reactions of the player's passives, the
// hiders' decisions, the player proxy and the player's sight. The order form serves the turn
// step, the suborder form a player moved inside an action's presentation.
#include "battle/turn/step/turn_rules.h"

#include <cstdint>
#include <functional>

namespace orvane::battle::logic {

using on_object_handler_t = std::function<void(bool on)>;
// a1: the player stepped into an enemy's reach; a2: the step brought an enemy into the
// player's reach.
using reach_handler_t = std::function<void(bool a1, bool a2)>;

// The shared body; an empty reach handler skips the reach reactions.
void player_step_core(unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell, unit::sight_t sight,
                      const on_object_handler_t& on_object, const reach_handler_t& on_reach);
void on_player_moved(order_list_t& out, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                     bool unchained, bool recheck);
void on_player_relocated(act::action_t& owner, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell);

} // namespace orvane::battle::logic
