#pragma once
// The floor's reinforcements: once per full turn a new enemy may come, on a schedule over the
// enemy turns that the floor row sets, sooner while the alert or anacoustic state lasts and
// halved while the player has an extra action, and only while fewer foes live than a bound
// drawn anew each time the schedule comes due.
#include "battle/turn/step/turn_rules.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

// Whether the schedule is due in enemy turn `en`: the floor's period scaled by `rate` (1 plus
// the states' rate bonuses, truncated, at least 1); with an extra action the turn and the
// period are halved.
bool spawn_due(std::int32_t period, double rate, std::uint32_t en, bool extra_action);

// Appends one add_unit_actor_t per unit summoned; true when a unit came.
bool run_periodic_spawn(system_t& system, const std::weak_ptr<unit::unit_t>& current, order_list_t& orders);

} // namespace orvane::battle
