#include "battle/turn/step/turn_rules.h"

#include "battle/logic/attack/vital_change.h"
#include "battle/logic/attack/vital_upkeep.h"
#include "battle/logic/steps/step_order.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/population/summoning.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/cell_snapshot.h"
#include "battle/turn/commands/facing_search.h"
#include "battle/turn/upkeep/field_countdowns.h"
#include "battle/turn/moves/floor_item_taking.h"
#include "battle/turn/moves/npc_steps.h"
#include "battle/turn/upkeep/periodic_spawn.h"
#include "battle/turn/moves/pick_up_orders.h"
#include "battle/turn/moves/player_sight.h"
#include "battle/turn/moves/player_steps.h"
#include "battle/turn/upkeep/unit_upkeep.h"
#include "foundation/settings/settings.h"
#include "foundation/types/installed_part.h"

#include <limits>

namespace orvane::battle {

namespace {

port_slot<turn_rules_t>& rules_slot()
{
    static port_slot<turn_rules_t> slot;
    return slot;
}

} // namespace

void turn_rules_t::refresh_snapshot(system_t& system, logic::cell_snapshot_t& snapshot)
{
    logic::refresh_snapshot(snapshot, system.units);
}

bool turn_rules_t::has_repeat_request(system_t& system)
{
    return system.has_repeat_request();
}

void turn_rules_t::on_player_moved(order_list_t& orders, unit::unit_t& player, std::int32_t new_cell,
                                   std::int32_t old_cell, bool unchained, bool recheck)
{
    logic::on_player_moved(orders, player, new_cell, old_cell, unchained, recheck);
}

logic::moves_t turn_rules_t::collect_moves(system_t& /*system*/, logic::cell_snapshot_t& snapshot)
{
    return logic::collect_moves(snapshot);
}

logic::facing_choice_t turn_rules_t::find_facing(unit::unit_t& actor, unit::unit_t& target,
                                                 const info::skillinf_t* row, bool force)
{
    return logic::find_facing(actor, target, row, force);
}

bool turn_rules_t::pick_up_at_player_cell(order_list_t& orders, unit::unit_t& unit)
{
    return logic::pick_up_at_player_cell(orders, unit);
}

pick_up_result_t turn_rules_t::pick_up_items_under(unit::unit_t& player)
{
    return battle::pick_up_items_under(player);
}

void turn_rules_t::refresh_sight_with_value(act::action_t& action, unit::unit_t& player, std::int32_t cell,
                                            unit::sight_t sight, std::int32_t scope_flag, std::int32_t recheck)
{
    logic::refresh_sight_with_value(action, player, cell, sight, scope_flag != 0, recheck != 0);
}

void turn_rules_t::refresh_sight_with_actor(order_list_t& orders, unit::unit_t& player, std::int32_t cell,
                                            unit::sight_t sight, std::int32_t scope_flag, std::int32_t recheck)
{
    logic::refresh_sight_with_actor(orders, player, cell, sight, scope_flag != 0, recheck != 0);
}

void turn_rules_t::refresh_player_sight(unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                                        std::int32_t scope_flag, std::int32_t recheck,
                                        const sight_handlers_t& handlers)
{
    // An empty handler stays empty, so that the sight refresh refuses it before any change.
    logic::sight_unit_handler_t on_unit;
    if (handlers.scope)
        on_unit = [&handlers](unit::unit_t& unit, std::int32_t radius, const std::shared_ptr<std::uint32_t>& token,
                              bool flag) { handlers.scope(unit, radius, token, flag ? 1 : 0); };
    logic::sight_scope_handler_t on_scope;
    if (handlers.sight_batch)
        on_scope = [&handlers](logic::scoped_t&& batch) { handlers.sight_batch(std::move(batch)); };
    logic::refresh_player_sight(player, cell, sight, scope_flag != 0, recheck != 0, on_unit, on_scope);
}

void turn_rules_t::begin_valet_cycle(unit::unit_t& valet, order_list_t& orders, unit::unit_t* acting,
                                     std::int32_t /*phase*/, bool full)
{
    logic::begin_valet_cycle(valet, orders, acting, full);
}

void turn_rules_t::begin_enemy_cycle(unit::unit_t& enemy, order_list_t& orders, unit::unit_t* acting,
                                     std::int32_t /*phase*/)
{
    logic::begin_enemy_cycle(enemy, orders, acting);
}

void turn_rules_t::apply_upkeep(unit::unit_t& unit, order_list_t& orders, unit::unit_t* acting,
                                logic::upkeep_t& record, std::uint32_t parts, bool skip)
{
    logic::apply_upkeep(unit, orders, acting, record, parts, skip);
}

void turn_rules_t::settle_valet_upkeep(order_list_t& orders, unit::unit_t& unit, logic::upkeep_t& record,
                                       unit::unit_t* acting)
{
    if (logic::apply_vital_change(orders, unit, record, acting)) {
        discard_npc(orders, unit, acting);
        make_dead_to_hide_list(orders, unit, acting, 0);
    }
}

void turn_rules_t::settle_enemy_upkeep(order_list_t& orders, unit::unit_t& unit, logic::upkeep_t& record,
                                       unit::unit_t* acting)
{
    if (logic::apply_vital_change(orders, unit, record, acting))
        discard_npc(orders, unit, acting);
}

std::pair<std::int32_t, std::int32_t> turn_rules_t::tracked_path_distances(system_t&, unit::unit_t&, unit::unit_t&)
{
    constexpr std::int32_t none = std::numeric_limits<std::int32_t>::max();
    return {none, none};
}

bool turn_rules_t::spawn_check(system_t& system, const std::weak_ptr<unit::unit_t>& current, order_list_t& orders)
{
    return run_periodic_spawn(system, current, orders);
}

std::vector<std::shared_ptr<unit::unit_t>> turn_rules_t::summon_units(system_t& system, stratum::cell_pos position,
                                                                      std::int32_t direction, std::int32_t count)
{
    return battle::summon_units(system, position, direction, count, false, 0.0);
}

std::int32_t turn_rules_t::add_initial_traps(system_t& system, const info::floorinf_t* reference, std::int32_t count,
                                             bool exclude_heavy, bool with_fixed, bool flagged_only,
                                             command_chain_ptr owner)
{
    return battle::add_initial_traps(system, reference, count, exclude_heavy, with_fixed, flagged_only,
                                     std::move(owner));
}

bool turn_rules_t::tick_field_state(field_state_kind kind, system_t& system,
                                    const std::weak_ptr<unit::unit_t>& current, order_list_t& orders)
{
    countdown_context_t context{current, &orders};
    switch (kind) {
    case field_state_kind::alert:
        return tick_alert(context, system.world.alert);
    case field_state_kind::anacoustic:
        return tick_anacoustic(context, system.world.anacoustic);
    case field_state_kind::poison_rain:
        return tick_poison_rain(context, system.world.poison_rain);
    }
    return false;
}

void turn_rules_t::run_cell_reaction(act::action_t& action, unit::unit_t& unit, std::int32_t cell,
                                     std::int32_t old_cell)
{
    logic::run_cell_reaction(action, unit, cell, old_cell);
}

void turn_rules_t::run_cell_reactions(order_list_t& orders, unit::unit_t& unit, std::int32_t old_cell)
{
    logic::run_cell_reactions(orders, unit, old_cell);
}

void turn_rules_t::on_player_relocated(act::action_t& action, unit::unit_t& player, std::int32_t new_cell,
                                       std::int32_t old_cell)
{
    logic::on_player_relocated(action, player, new_cell, old_cell);
}

void turn_rules_t::move_unit(order_list_t& orders, unit::unit_t& unit, std::int32_t direction)
{
    logic::move_unit(orders, unit, {.direction = direction, .skip_notices = settings.btl_skip_enable != 0});
}

turn_rules_t& turn_rules()
{
    return rules_slot().get();
}

void install_turn_rules(turn_rules_t* rules)
{
    rules_slot().install(rules);
}

} // namespace orvane::battle
