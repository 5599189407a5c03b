#pragma once
// The party just placed on a floor: the conditions its units carried in are dropped and the
// conditions a fall through the floor leaves are given to the player, each change shown.
#include "battle/presentation/command_chain.h"

namespace orvane::battle {

class system_t;
struct set_player_result_t;
namespace unit {
class unit_t;
}

// Empties the unit's extra passives. With `apply_pending` and a fall pending (game variable 22
// at 1 or more), the variable becomes -1 and the unit takes the conditions of the fall's skill
// (its rows of kind 4 that name a condition), each for the turns of the unit's class. A change
// shows the unit's conditions and aura after `node`, or after everything running when it is
// empty.
void refresh_unit_conditions(system_t& system, unit::unit_t& unit, const command_chain_ptr& node, bool apply_pending);

// After the party was placed: the player with the pending fall applied, then every party member
// after its own node; the members' pending states are dropped.
void refresh_after_placement(system_t& system, const set_player_result_t& placed);

} // namespace orvane::battle
