#include "battle/turn/moves/player_sight.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/sight_orders.h"

#include <utility>

namespace orvane::battle::logic {

namespace {

std::int32_t room_of_cell(const system_t& system, std::int32_t cell)
{
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    return floor ? stratum::room_of(floor->view(), cell) : -1;
}

bool token_for(const pc_t& pc, std::int32_t radius)
{
    return pc.sight_handle && *pc.sight_handle == std::uint32_t(radius);
}

} // namespace

void refresh_player_sight(unit::unit_t& player, std::int32_t cell, unit::sight_t sight, bool scope_flag,
                          bool recheck, const sight_unit_handler_t& on_unit, const sight_scope_handler_t& on_scope)
{
    system_t& system = *player.system;
    const std::int32_t room = room_of_cell(system, cell);
    const bool by_room = !sight.unlimited && room != -1;
    pc_t& pc = player.pc();
    // Checked before anything changes, so that a caller's mistake loses no token.
    if (!on_scope || (!by_room && !token_for(pc, sight.radius) && !on_unit))
        throw std::bad_function_call();

    turn_rules_t& rules = turn_rules();
    scoped_t results;
    results.blind = &pc;
    if (pc.sight_handle && !token_for(pc, sight.radius))
        results.discards.push_back(std::move(pc.sight_handle));
    if (by_room) {
        const bool had_token = pc.sight_handle != nullptr;
        if (had_token)
            results.discards.push_back(std::move(pc.sight_handle));
        if (had_token || scope_flag || recheck)
            rules.update_sight(system, player, sight.radius, pc.one_shot_ids, room, results);
    } else {
        if (!pc.sight_handle) {
            pc.sight_handle = std::make_shared<std::uint32_t>(std::uint32_t(sight.radius));
            on_unit(player, sight.radius, pc.sight_handle, scope_flag);
        }
        rules.update_sight_all(system, player, sight.radius, results);
    }
    on_scope(std::move(results));
}

void refresh_sight_with_actor(order_list_t& out, unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                              bool scope_flag, bool recheck)
{
    refresh_player_sight(
        player, cell, sight, scope_flag, recheck,
        [&out](unit::unit_t& unit, std::int32_t, const std::shared_ptr<std::uint32_t>& token, bool flag) {
            act::emit_scope(out, unit.unit_id, token, flag);
        },
        [&out, &player, sight, scope_flag, recheck](scoped_t&& results) {
            turn_rules().emit_sight_loss(out, player, results, scope_flag ? 1 : 0, sight.unlimited ? 1 : 2, recheck);
        });
}

void refresh_sight_with_value(act::action_t& owner, unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                              bool scope_flag, bool recheck)
{
    refresh_player_sight(
        player, cell, sight, scope_flag, recheck,
        [&owner](unit::unit_t& unit, std::int32_t, const std::shared_ptr<std::uint32_t>& token, bool flag) {
            owner.suborders.push_back(std::make_unique<act::scope_so>(unit.unit_id, token, flag));
        },
        [&owner, sight, scope_flag, recheck](scoped_t&& results) {
            turn_rules().emit_discard_orders(owner, results, scope_flag ? 1 : 0, sight.unlimited ? 1 : 2, recheck);
        });
}

} // namespace orvane::battle::logic
