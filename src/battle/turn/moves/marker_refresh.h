#pragma once
// The player's surroundings refreshed at once, outside a turn (the camp and the floor set-up):
// its on-object state, the consequences of standing where it stands, and the map markers of the
// party's mark flags; the orders are played immediately.
namespace orvane::battle::unit {
class unit_t;
}


#include <memory>
#include <vector>

namespace orvane::battle::act {

class order_t;

// The orders of the refresh, without playing them.
std::vector<std::shared_ptr<order_t>> marker_orders(unit::unit_t& player);
// The same, played at once.
void update_markers(unit::unit_t& player);

} // namespace orvane::battle::act
