#include "battle/logic/effects/support/field_refreshes.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/unit/unit.h"

#include <memory>
#include <vector>

namespace orvane::battle::logic {

namespace {

std::vector<std::shared_ptr<unit::unit_t>> battle_units(system_t& battle)
{
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (const auto& [id, object] : battle.units)
        if (auto unit = std::dynamic_pointer_cast<unit::unit_t>(object))
            units.push_back(std::move(unit));
    return units;
}

enum class header_form { subject, detached };

void append(order_list_t& orders, std::unique_ptr<act::toppable_t> order, header_form form)
{
    if (form == header_form::detached)
        order->unit = 0;
    orders.push_back(std::shared_ptr<act::toppable_t>(std::move(order)));
}

void append_condition_orders(system_t& battle, order_list_t& orders, header_form form)
{
    for (const std::shared_ptr<unit::unit_t>& unit : battle_units(battle)) {
        unit->reset_caches();
        append(orders, build_actor_condition(unit.get(), unit->sorted_condition_ids(), reaction_auras(*unit)), form);
    }
}

void append_aura_changes(system_t& battle, order_list_t& orders, header_form form)
{
    for (const std::shared_ptr<unit::unit_t>& unit : battle_units(battle)) {
        const on_object_change_t change =
            update_on_object_state(*unit, unit->controller(), unit->has_passive_kind(passive::tally_damage));
        if (change.changed)
            append(orders, build_change_aura(unit.get(), {2, unit->aura()}, change.on), form);
    }
}

} // namespace

void push_condition_displays(system_t& battle, act::action_t& action)
{
    for (const std::shared_ptr<unit::unit_t>& unit : battle_units(battle)) {
        unit->reset_caches();
        emit_condition_changes(action, *unit, 0);
    }
}

void log_to_all_controllers(system_t& battle, act::action_t& action)
{
    push_condition_displays(battle, action);
    for (const std::shared_ptr<unit::unit_t>& unit : battle_units(battle)) {
        const on_object_change_t change =
            update_on_object_state(*unit, unit->controller(), unit->has_passive_kind(passive::tally_damage));
        if (change.changed)
            make_change_aura_so(action, unit->unit_id, {2, unit->aura()}, change.on ? 1 : 0);
    }
}

void collect_condition_orders(system_t& battle, order_list_t& orders)
{
    append_condition_orders(battle, orders, header_form::subject);
}

void make_condition_order(system_t& battle, order_list_t& orders)
{
    append_condition_orders(battle, orders, header_form::detached);
}

void collect_condition_orders_logged(system_t& battle, order_list_t& orders)
{
    append_condition_orders(battle, orders, header_form::subject);
    append_aura_changes(battle, orders, header_form::subject);
}

void make_change_aura(system_t& battle, order_list_t& orders)
{
    append_condition_orders(battle, orders, header_form::detached);
    append_aura_changes(battle, orders, header_form::detached);
}

} // namespace orvane::battle::logic
