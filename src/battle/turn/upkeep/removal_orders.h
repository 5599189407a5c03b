#pragma once
// Orders that take things off the floor: the floor objects of kind 4 whose time is over, and the
// massacre that clears the floor of its enemies at once (the developers' win).
#include "battle/turn/step/turn_rules.h"

#include <cstdint>
#include <vector>

namespace orvane::battle {

// Removes every floor object of kind 4 from the index; answers their unit ids in index order.
std::vector<std::int32_t> take_removed_lowers(system_t& system);

// The enemies taken off the floor with their death orders, foes with foe bit 0x02 last.
order_list_t build_massacre(system_t& system);

namespace act {
// Removes the kind-4 floor objects and appends one del_unit_actor_t for each.
void emit_del_unit_actors(system_t& system, order_list_t& orders);
} // namespace act

} // namespace orvane::battle
