#pragma once
// Enemies with kind-84 passives may fall asleep at the start of their cycle, alone in a room
// away from its exits; a sleeper wakes beside the player or when a listener wakes it.
#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// True when the enemy sleeps through this cycle.
bool sleep_rule(unit::unit_t& enemy, order_list_t& out, const unit::unit_t* acting);
// Removes the sleep condition; true when it was removed.
bool wake_up(unit::unit_t& enemy, order_list_t& out, const unit::unit_t* acting);

} // namespace orvane::battle::logic
