#include "battle/turn/moves/pick_up_orders.h"

#include "battle/act/orders/life_orders.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t picked_up_text = 15;
constexpr std::int32_t left_lying_text = 143;
constexpr char pick_up_sound[] = "sb050";

std::shared_ptr<act::log_t> item_line(std::int32_t text_id, const unit::lower_t& item)
{
    text_message_t message = get_bt_text_plain(text_id, 0);
    unit::fill_name_tag(message, unit::lower_name_tag(item));
    return push_log(nullptr, nullptr, narrow_text(message));
}

std::int32_t item_id_of(const unit::lower_t& lower)
{
    const auto* item = dynamic_cast<const unit::litem_t*>(&lower);
    return item ? item->item.id : 0;
}

void show_picked_up(order_list_t& orders, const unit::unit_t& player, const unit::lower_t& item)
{
    auto pop = std::make_unique<act::pop_item_t>();
    pop->side_chain = false;
    pop->item_id = item_id_of(item);
    pop->left = player.area.x0;
    pop->top = player.area.y0;
    act::append_owned_order(orders, std::move(pop));

    auto removal = std::make_unique<act::del_unit_actor_t>(player, 0);
    removal->side_chain = false;
    removal->serial = item.unit_id;
    act::append_owned_order(orders, std::move(removal));

    auto sound = std::make_unique<act::se_speak_t>(player, 0);
    sound->sound = pick_up_sound;
    act::append_owned_order(orders, std::move(sound));

    orders.push_back(item_line(picked_up_text, item));
}

} // namespace

bool pick_up_at_player_cell(order_list_t& orders, unit::unit_t& player)
{
    const pick_up_result_t result = turn_rules().pick_up_items_under(player);
    for (const auto& item : result.picked_up)
        show_picked_up(orders, player, *item);
    for (const auto& item : result.left_lying)
        orders.push_back(item_line(left_lying_text, *item));
    return result.blocked;
}

} // namespace orvane::battle::logic
