#include "battle/turn/upkeep/field_countdowns.h"

#include "battle/act/orders/field_state_orders.h"
#include "battle/act/playback/log.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/text/text_message.h"
#include "battle/turn/upkeep/last_turn.h"
#include "battle/unit/unit.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t alert_ended_text = 187;
constexpr std::int32_t anacoustic_ended_text = 316;
constexpr std::int32_t poison_rain_ended_text = 323;

template <typename Order>
void announce_end(countdown_context_t& context, std::int32_t text_id)
{
    const std::shared_ptr<unit::unit_t> actor = context.current.lock();
    auto shown = std::make_unique<Order>();
    shown->unit = actor ? actor->unit_id : 0;
    act::append_owned_order(*context.orders, std::move(shown));
    context.orders->push_back(logic::push_log(actor.get(), nullptr, narrow_text(get_bt_text_plain(text_id, 0))));
}

template <typename Order, typename State>
bool count_down(countdown_context_t& context, std::unique_ptr<State>& slot, std::int32_t& turns,
                std::int32_t text_id)
{
    if (!last_turn(turns))
        return false;
    slot.reset();
    announce_end<Order>(context, text_id);
    return true;
}

} // namespace

bool tick_alert(countdown_context_t& context, std::unique_ptr<world_state_t::timed_state_t>& slot)
{
    return slot && count_down<act::show_alert_t>(context, slot, slot->turns, alert_ended_text);
}

bool tick_anacoustic(countdown_context_t& context, std::unique_ptr<world_state_t::timed_state_t>& slot)
{
    return slot && count_down<act::show_anacoustic_t>(context, slot, slot->turns, anacoustic_ended_text);
}

bool tick_poison_rain(countdown_context_t& context, std::unique_ptr<std::int32_t>& slot)
{
    return slot && count_down<act::show_poison_rain_t>(context, slot, *slot, poison_rain_ended_text);
}

} // namespace orvane::battle
