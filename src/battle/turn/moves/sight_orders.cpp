#include "battle/turn/moves/sight_orders.h"

#include "battle/act/orders/life_orders.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/logic/orders/order_makers.h"

namespace orvane::battle::act {

namespace {

constexpr std::int32_t aura_value_mode = 2;

} // namespace

void emit_scope(order_list_t& orders, std::int32_t unit_id, const std::shared_ptr<std::uint32_t>& token, bool flag)
{
    auto scope = std::make_unique<scope_t>();
    scope->serial = unit_id;
    scope->token = token;
    scope->flag = flag ? 1 : 0;
    append_owned_order(orders, std::move(scope));
}

void emit_change_aura(order_list_t& out, const unit::unit_t& unit, std::uint8_t value, bool unchained)
{
    auto order = logic::build_change_aura(&unit, {aura_value_mode, unit.aura()}, value != 0);
    order->side_chain = !unchained;
    append_owned_order(out, std::move(order));
}

} // namespace orvane::battle::act
