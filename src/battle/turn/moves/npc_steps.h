#pragma once
// What follows an enemy's or companion's move: the player's sight of it, its on-object state,
// the units its touch wakes, its trail and route memory (which the companions follow), the cell
// of the unit ahead of a companion, and the reach reactions of the player's passives.
#include "battle/logic/orders/sight_results.h"
#include "battle/turn/moves/player_steps.h"

#include <cstdint>
#include <functional>

namespace orvane::battle::logic {

using sight_handler_t = std::function<void(scoped_t&& results)>;
// The player, then a1 (the mover brought the player into its reach) and a2 (the mover stepped
// into the player's reach).
using npc_reach_handler_t = std::function<void(unit::unit_t& player, bool a1, bool a2)>;

// The shared body. Without `with_player` the player's sight is left alone; an empty reach
// handler skips the reach reactions. An empty sight or on-object handler throws
// std::bad_function_call only when it is called.
void npc_cell_reactions(unit::unit_t& unit, std::int32_t new_cell, std::int32_t old_cell, bool with_player,
                        const sight_handler_t& on_sight, const on_object_handler_t& on_object,
                        const npc_reach_handler_t& on_reach);
// The order form: aura orders, the player's reach reactions, the sight batch beside the chains.
void run_cell_reactions(order_list_t& out, unit::unit_t& unit, std::int32_t old_cell);
// Inside an action's presentation: the aura and the sight batch become suborders of the action;
// no reach reactions.
void run_cell_reaction(act::action_t& owner, unit::unit_t& unit, std::int32_t new_cell, std::int32_t old_cell);

} // namespace orvane::battle::logic
