#include "battle/logic/outcomes/leader_loss.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/views.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/defeat_callback_sets.h"
#include "battle/logic/outcomes/defeat_settlement.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/removal_orders.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t leader_unset_doa = std::int32_t(0x80000000u);

// Every unit with a foe bit, dead or alive, in unit-id order; shared, so that removing one from
// the map keeps it alive.
std::vector<std::shared_ptr<unit::unit_t>> enemy_side(const system_t& battle)
{
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (const auto& [id, object] : battle.units)
        if (auto unit = std::dynamic_pointer_cast<unit::unit_t>(object); unit && hostile_bits(*unit) != 0)
            units.push_back(std::move(unit));
    return units;
}

std::int32_t row_id_of(const unit::unit_t& unit)
{
    return unit.race ? unit.race->id : 0;
}

// The order's record of the unit: the acting unit's, its latest subject, or a further view.
act::unit_t& record_of(act::action_t& order, const unit::unit_t& unit)
{
    if (order.user.serial == unit.unit_id)
        return order.user;
    if (act::subject_t* subject = last_subject_for_unit(order, unit))
        return *subject;
    return order.extra_views.try_emplace(unit.unit_id, unit).first->second;
}

} // namespace

bool leader_alive(const system_t& battle)
{
    for (const auto& [id, object] : battle.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && unit->race && is_boss_like(*unit) && unit->get_hp() >= 1.0)
            return true;
    return false;
}

void emit_dead_to_hide_like_so(act::action_t& order, unit::unit_t& acting, const death_handler_t& on_death)
{
    system_t& battle = *acting.system;
    if (leader_alive(battle))
        return;
    if (std::vector<std::int32_t> traps = take_removed_lowers(battle); !traps.empty())
        push_erase_actors(order, std::move(traps));
    const drop_callback_t on_drop = drop_suborder_callback(order);
    for (const std::shared_ptr<unit::unit_t>& unit : enemy_side(battle)) {
        act::unit_t& record = record_of(order, *unit);
        record.doa = leader_unset_doa;
        auto hide = std::make_unique<act::dead_to_hide_like_so>();
        hide->serial = unit->unit_id;
        hide->race = row_id_of(*unit);
        hide->with_motion = true;
        append_suborder(order, std::move(hide));
        on_death(order, record, record.doa, record.dead_reason, &acting, unit, false, nullptr);
        drop_carried_items(*unit, on_drop);
    }
}

void emit_dead_to_hide_like_t(std::vector<std::shared_ptr<act::order_t>>& orders, unit::unit_t& dead, double delay,
                              const unit::unit_t* killer)
{
    system_t& battle = *dead.system;
    if (leader_alive(battle))
        return;
    act::emit_del_unit_actors(battle, orders);
    for (const std::shared_ptr<unit::unit_t>& unit : enemy_side(battle)) {
        battle.units.erase(std::uint32_t(unit->unit_id));
        auto hide = std::make_shared<act::dead_to_hide_like_t>();
        set_header(*hide, unit.get(), killer);
        hide->serial = unit->unit_id;
        hide->race = row_id_of(*unit);
        hide->delay = delay;
        orders.push_back(std::move(hide));
        drop_carried_items(*unit, drop_order_callback(orders, *unit));
    }
}

} // namespace orvane::battle::logic
