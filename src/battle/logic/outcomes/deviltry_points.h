#pragma once
// The party's deviltry points (DP): a change by an amount, which may make deviltry skills
// available, its report as whole orders or as suborders of an action, and the drain of every
// player turn while a companion stands on the floor.
#include "battle/logic/orders/order_makers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {
class system_t;
namespace act {
class action_t;
}
namespace unit {
class unit_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

struct dp_change_t {
    std::vector<std::int32_t> list; // the skills the change made available, in table order
    std::int32_t dp = 0;            // the DP after the change, truncated
    bool changed = false;
};

// The drain's result: the standing companions once the DP fell below 1.
struct dp_drain_t {
    std::vector<std::shared_ptr<unit::unit_t>> list;
    std::int32_t dp = 0;
    bool changed = false; // false: no companion stands, the DP was left alone
};

// Adds amount x the gain factor of the current DP (capped by the DP cap, never below 0) to the
// party's DP; nothing is written when the value stays.
dp_change_t compute_dp_change(unit::unit_t& player, std::int32_t amount);
// The change as orders: the new gauge, a line for each skill made available and then a flash on
// every live tracked unit.
void apply_dp_change(unit::unit_t& player, order_list_t& orders, std::int32_t amount, const unit::unit_t* other);
// The same as suborders of the action; nothing without a player unit.
void show_dp_change(act::action_t& action, system_t& battle, std::int32_t amount);
// The gauge order (the pair form with `other`); a negative value shows 0.
void make_change_dp(order_list_t& orders, const unit::unit_t& unit, std::int32_t dp, const unit::unit_t* other);
// One player turn's drain (btConfig 70) while a tracked unit stands.
dp_drain_t drain_dp(unit::unit_t& player);
// The companions the drain let go lose their summon hold, each reported with its conditions.
void dp_zero_follow_up(const std::vector<std::shared_ptr<unit::unit_t>>& units, order_list_t& orders,
                       const unit::unit_t* acting);

} // namespace orvane::battle::logic
