#include "battle/logic/orders/unit_visibility.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t hide_mode = 2;
constexpr std::int32_t show_mode = 1;
constexpr double shown_token_wait = 0.1;

std::shared_ptr<void> new_token()
{
    return std::make_shared<int>(0);
}

// The acting unit's subject without joining its chain.
void beside(act::toppable_t& order)
{
    order.side_chain = false;
}

bool player_is_near(system_t& system, const unit::npc_unit_t& unit)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    return player && stratum::corner_step_distance(player->area, unit.area) <= logic::hide_distance;
}

} // namespace

std::vector<std::weak_ptr<unit::npc_unit_t>>& logic::hider_list()
{
    static std::vector<std::weak_ptr<unit::npc_unit_t>> hiders;
    return hiders;
}

int logic::decide_hide(unit::npc_unit_t& unit, bool force)
{
    if (!unit.hides)
        return hide_leave;
    system_t& system = *unit.system;
    const std::uint32_t en = system.en_turns;
    if (unit.recheck_hide || en <= 1 || system.floor_input_ready()) {
        unit.recheck_hide = false;
        if (player_is_near(system, unit)) {
            unit.ai().hidden_since = en;
            return hide_now;
        }
    }
    if (force || std::uint64_t(unit.ai().hidden_since) + 1 < en)
        return hide_reveal;
    return hide_leave;
}

void act::emit_hide(unit::npc_unit_t& unit, logic::order_list_t& orders, const unit::unit_t* acting)
{
    unit.ai().hidden = true;
    if (unit.hide_token)
        return;
    unit.hide_token = new_token();
    const bool shown = acting && unit.system->interface && unit.system->interface->is_actor_shown(unit.unit_id);
    const unit::unit_t& subject = acting ? *acting : static_cast<const unit::unit_t&>(unit);
    auto order = std::make_unique<hide_t>(subject, 0);
    if (acting && !shown)
        beside(*order);
    order->serial = unit.unit_id;
    order->token = unit.hide_token;
    order->shown = shown ? 1 : 0;
    order->mode = hide_mode;
    append_owned_order(orders, std::move(order));
}

void act::emit_show_or_discard(unit::npc_unit_t& unit, logic::order_list_t& orders, bool show,
                               const unit::unit_t* acting)
{
    if (unit.hide_token) {
        if (show) {
            std::shared_ptr<void> shown_token = new_token();
            auto order = std::make_unique<show_t>(unit, 0);
            order->serial = unit.unit_id;
            order->token = shown_token;
            order->shown = 1;
            order->mode = show_mode;
            append_owned_order(orders, std::move(order));
            logic::make_waited_discard(orders, &unit, std::move(shown_token), shown_token_wait);
            append_owned_order(orders, logic::make_discard(&unit, std::move(unit.hide_token)));
        } else {
            auto discard = logic::make_discard(acting ? acting : &unit, std::move(unit.hide_token));
            if (acting)
                beside(*discard);
            append_owned_order(orders, std::move(discard));
        }
        unit.hide_token.reset();
    }
    unit.ai().hidden = false;
}

void act::emit_hides_so(unit::npc_unit_t& unit, action_t& owner)
{
    unit.ai().hidden = true;
    if (unit.hide_token)
        return;
    unit.hide_token = new_token();
    std::vector<show_hide_so::entry_t> entries{{unit.unit_id, unit.hide_token}};
    logic::append_suborder(owner, std::make_unique<hides_so<7>>(std::move(entries), 0, 0, hide_mode));
}

void act::emit_unhide(unit::npc_unit_t& unit, action_t& owner, bool show)
{
    if (unit.hide_token) {
        if (show) {
            std::shared_ptr<void> shown_token = new_token();
            logic::make_show_hide_so(owner, {{unit.unit_id, shown_token}}, 1, 0, show_mode);
            logic::push_discard_object<6>(owner, std::move(shown_token));
        }
        logic::push_discard_object<3>(owner, std::move(unit.hide_token));
        unit.hide_token.reset();
    }
    unit.ai().hidden = false;
}

} // namespace orvane::battle
