#include "battle/logic/orders/order_makers.h"

#include "battle/logic/commands/unit_state.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

std::int32_t id_of(const unit::unit_t* unit)
{
    return unit ? unit->unit_id : 0;
}

template <typename Order>
std::unique_ptr<Order> make_with_header(const unit::unit_t* unit, const unit::unit_t* other = nullptr)
{
    auto order = std::make_unique<Order>();
    set_header(*order, unit, other);
    return order;
}

act::singly_fields_t singly_fields(const unit::unit_t* unit, std::int32_t row_id)
{
    const cell_area_t area = unit ? act::area_of(unit->area) : cell_area_t{};
    return {row_id, id_of(unit), area, id_of(unit), area};
}

} // namespace

void set_header(act::toppable_t& order, const unit::unit_t* unit, const unit::unit_t* other)
{
    if (unit && other) {
        order.unit = 0;
        order.units = unit_id_pair(*unit, *other);
        order.side_chain = false;
    } else {
        order.unit = id_of(unit);
        order.units.clear();
        order.side_chain = true;
    }
}

std::shared_ptr<act::log_t> push_log(const unit::unit_t* unit, const unit::unit_t* other, const string_t& message)
{
    return push_log_after(unit, other, message, 0.0);
}

std::shared_ptr<act::log_t> push_log_after(const unit::unit_t* unit, const unit::unit_t* other,
                                           const string_t& message, double wait)
{
    auto order = std::make_shared<act::log_t>(message);
    set_header(*order, unit, other);
    order->delay = wait;
    return order;
}

std::shared_ptr<act::change_valet_turn_t> make_change_valet_turn(const unit::unit_t* unit, const unit::unit_t* other,
                                                                 std::int32_t unit_id, std::int32_t first,
                                                                 std::int32_t second)
{
    auto order = make_with_header<act::change_valet_turn_t>(unit, other);
    order->values = {unit_id, 0, first, second};
    return order;
}

std::shared_ptr<act::change_lv_t> make_change_lv(const unit::unit_t* acting, const unit::unit_t* other,
                                                 const unit::unit_t& changed, const level_change_t& change)
{
    auto order = make_with_header<act::change_lv_t>(acting, other);
    order->serial = changed.unit_id;
    order->level = change.level;
    order->hp = change.hp;
    order->max_hp = change.max_hp;
    order->levels_gained = change.levels_gained;
    order->area = act::area_of(changed.area);
    order->pinch = change.pinch;
    order->is_player = (changed.side_flags & unit::side_player) != 0;
    order->is_valet = (changed.side_flags & unit::side_companion) != 0;
    order->with_sound = change.with_sound;
    return order;
}

std::shared_ptr<act::singly_od> make_singly(const unit::unit_t* unit, const unit::unit_t* other, std::int32_t row_id)
{
    auto order = make_with_header<act::singly_od>(unit, other);
    order->fields = singly_fields(unit, row_id);
    return order;
}

std::unique_ptr<act::singly_od> make_singly_od(const unit::unit_t* unit, std::int32_t row_id, double wait)
{
    auto order = make_with_header<act::singly_od>(unit);
    order->fields = singly_fields(unit, row_id);
    order->delay = wait;
    return order;
}

std::unique_ptr<act::del_unit_actor_t> make_del_unit_actor(const unit::unit_t* unit, double delay)
{
    auto order = make_with_header<act::del_unit_actor_t>(unit);
    order->serial = id_of(unit);
    order->delay = delay;
    return order;
}

std::unique_ptr<act::footer_t> make_footer(const unit::unit_t* unit, const unit::unit_t* other, std::int32_t serial,
                                           const string_t& text)
{
    auto order = make_with_header<act::footer_t>(unit, other);
    order->serial = serial;
    order->text = text;
    return order;
}

std::unique_ptr<act::change_hp_t> make_change_hp(const unit::unit_t& unit, const unit::unit_t* other,
                                                 const hp_values_t& values, double delay)
{
    auto order = make_with_header<act::change_hp_t>(&unit, other);
    order->serial = unit.unit_id;
    order->old_hp = values.old_hp;
    order->new_hp = values.new_hp;
    order->max_hp = values.max_hp;
    order->change = values.change;
    order->pinch = values.pinch;
    order->changed = values.changed;
    order->area = act::area_of(unit.area);
    order->is_player = (unit.side_flags & unit::side_player) != 0;
    order->is_valet = (unit.side_flags & unit::side_companion) != 0;
    order->delay = delay;
    return order;
}

std::unique_ptr<act::pop_hp_t> make_pop_hp(const unit::unit_t& unit, const unit::unit_t* other, std::int32_t amount,
                                           bool damage, double delay)
{
    auto order = make_with_header<act::pop_hp_t>(&unit, other);
    order->serial = unit.unit_id;
    order->amount = amount;
    order->damage = damage;
    order->area = act::area_of(unit.area);
    order->delay = delay;
    return order;
}

std::unique_ptr<act::se_speak_t> make_se_speak(const unit::unit_t& unit, const unit::unit_t* other,
                                               const std::string& sound, std::int32_t kind)
{
    auto order = make_with_header<act::se_speak_t>(&unit, other);
    order->sound = sound;
    order->requests = unit.event_requests(kind);
    return order;
}

std::unique_ptr<act::speak_t> make_speak(const unit::unit_t& unit, const unit::unit_t* other, std::int32_t kind)
{
    auto order = make_with_header<act::speak_t>(&unit, other);
    order->requests = unit.event_requests(kind);
    return order;
}

std::unique_ptr<act::upd_marker_t> make_upd_marker(const unit::unit_t* unit, const unit::unit_t* other,
                                                   std::uint32_t visibility, std::uint8_t detection)
{
    auto order = make_with_header<act::upd_marker_t>(unit, other);
    order->visibility = visibility;
    order->detection = detection;
    return order;
}

std::shared_ptr<act::scope_t> make_scope(const unit::unit_t& unit, std::int32_t value, std::weak_ptr<void> token,
                                         std::uint8_t flag)
{
    auto order = std::make_shared<act::scope_t>();
    order->unit = unit.unit_id;
    order->side_chain = false;
    order->serial = value;
    order->token = std::move(token);
    order->flag = flag;
    return order;
}

void push_scope(order_list_t& orders, const unit::unit_t& unit, std::int32_t value, std::weak_ptr<void> token,
                std::uint8_t mode)
{
    if (mode != 0) {
        orders.push_back(make_scope(unit, value, std::move(token), mode));
        return;
    }
    std::shared_ptr<act::scope_t> order = make_with_header<act::scope_t>(&unit);
    order->serial = value;
    order->token = std::move(token);
    orders.push_back(std::move(order));
}

std::unique_ptr<act::discard_t> make_discard(const unit::unit_t* unit, std::shared_ptr<void> holder)
{
    auto order = make_with_header<act::discard_t>(unit);
    order->held.push_back(std::move(holder));
    return order;
}

void make_waited_discard(order_list_t& orders, const unit::unit_t* unit, std::shared_ptr<void> holder, double wait)
{
    std::shared_ptr<act::waited_discard_t> order = make_with_header<act::waited_discard_t>(unit);
    order->held.push_back(std::move(holder));
    order->delay = wait;
    orders.push_back(std::move(order));
}

std::unique_ptr<act::actor_condition_t> build_actor_condition(const unit::unit_t* unit,
                                                              std::vector<std::int32_t>&& condition_ids,
                                                              std::vector<aura_t>&& auras)
{
    auto order = make_with_header<act::actor_condition_t>(unit);
    order->serial = id_of(unit);
    order->condition_ids = std::move(condition_ids);
    order->auras = std::move(auras);
    return order;
}

std::unique_ptr<act::change_aura_t> build_change_aura(const unit::unit_t* unit, aura_t aura, bool on)
{
    auto order = make_with_header<act::change_aura_t>(unit);
    order->serial = id_of(unit);
    order->aura = aura;
    order->on = on;
    return order;
}

std::shared_ptr<act::dead_to_hide_t> make_dead_to_hide_shared(std::unique_ptr<act::dead_to_hide_t> order)
{
    return order;
}

std::shared_ptr<act::action_t> make_action_order(act::user_t&& user, const info::skillinf_t& own_row,
                                                 const info::skillinf_t* presentation_row, std::uint8_t option_bits,
                                                 std::shared_ptr<warp_command_t> warp)
{
    return std::make_shared<act::action_t>(std::move(user), own_row, presentation_row, option_bits, std::move(warp));
}

std::unique_ptr<act::show_consumed_t> make_show_consumed(std::int32_t serial)
{
    return std::make_unique<act::show_consumed_t>(serial);
}

std::unique_ptr<act::detail::pre_unit_t> make_pre_unit(const act::detail::pre_unit_t& view)
{
    auto copy = std::make_unique<act::detail::pre_unit_t>();
    copy->serial = view.serial;
    copy->race = view.race;
    copy->row = view.row;
    copy->flags = view.flags;
    copy->mute = view.mute;
    copy->hidden = view.hidden;
    return copy;
}

} // namespace orvane::battle::logic
