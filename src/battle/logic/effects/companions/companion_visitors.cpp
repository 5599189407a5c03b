#include "battle/logic/effects/companions/companion_visitors.h"

#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/unit/npc_units.h"

#include <memory>

namespace orvane::battle::logic {

namespace {

constexpr double dismissal_fade = 0.5; // seconds

} // namespace

companion_visitor_t dismissal_visitor(act::action_t& action)
{
    return [&action](unit::bogey_unit_t& companion) {
        append_suborder(action, std::make_unique<act::erase_actor_t>(companion.unit_id, dismissal_fade, 1));
    };
}

companion_visitor_t actor_removal_visitor(order_list_t& orders, const unit::unit_t* acting)
{
    return [&orders, acting](unit::bogey_unit_t& companion) { push_del_unit_actor(orders, acting, companion); };
}

} // namespace orvane::battle::logic
