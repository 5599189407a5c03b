#include "battle/turn/step/unit_activation.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

namespace {

// Runs the move reactions of the moves since the snapshot; answers whether the player moved.
bool react_to_recent_moves(pass_context_t& context)
{
    turn_rules_t& rules = turn_rules();
    const logic::moves_t moves = rules.collect_moves(*context.system, context.snapshot);
    if (moves.empty())
        return false;
    bool player_moved = false;
    for (const auto& [id, entry] : moves.units)
        if (const std::shared_ptr<unit::unit_t> moved = entry.unit.lock())
            player_moved = player_moved || (moved->side_flags & unit::side_player);
    const std::int32_t answer = context.action ? rules.run_scoped(*context.action, moves, moves.placed, 0)
                                               : rules.react_to_moves(context.orders, moves, moves.placed, 0);
    if (answer == -1)
        context.sight_request = -1;
    else if (answer == 1)
        context.sight_request = 0;
    return player_moved;
}

bool trap_under(system_t& system, const unit::unit_t& unit)
{
    bool found = false;
    system.lowers.any_in_box(unit.area, [&found](unit::lower_t& lower) { return found = logic::is_trap(lower); });
    return found;
}

} // namespace

std::int32_t cell_index(const unit::unit_t& unit)
{
    return stratum::to_grid_no({unit.area.x0, unit.area.y0});
}

void refresh_sight_now(pass_context_t& context)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*context.system);
    if (!player)
        return;
    turn_rules_t& rules = turn_rules();
    if (context.action)
        rules.refresh_sight_with_value(*context.action, *player, cell_index(*player), player->sight_radius(), 0, 1);
    else
        rules.refresh_sight_with_actor(context.orders, *player, cell_index(*player), player->sight_radius(), 0, 1);
    context.sight_request = 0;
}

std::int32_t run_unit_turn(pass_context_t& context, const std::shared_ptr<unit::unit_t>& unit, std::int32_t phase,
                           std::int32_t kind, std::int32_t third, std::int32_t fourth)
{
    turn_rules_t& rules = turn_rules();
    context.current_actor = unit;
    if (std::shared_ptr<unit::unit_t> captured = rules.take_pending_capture(*context.system, context.orders))
        context.current_actor = captured;
    rules.refresh_snapshot(*context.system, context.snapshot);
    const bool hint = context.reaction_pending && (unit->side_flags & unit::side_companion);
    const std::int32_t code = rules.dispatch_unit_ai(context.orders, context.action, *unit, phase, context.acting,
                                                     kind, third, fourth, hint);
    if (code != 0) {
        context.reaction_pending = false;
        logic::ai_t& ai = unit->ai();
        if (code > 0) {
            context.last_actor = context.current_actor;
            ai.turn_hold_1 = true;
        } else {
            ai.turn_hold_2 = true;
            ai.turn_hold_3 = true;
        }
        ai.hit_skill_flags = 0;
        context.acted.insert(unit->unit_id);
    }
    const bool player_moved = react_to_recent_moves(context);
    if (code > 0 && context.sight_request == -1)
        refresh_sight_now(context);
    if (player_moved) {
        const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*context.system);
        if (player && cell_index(*player) != context.system->handled_cell && trap_under(*context.system, *player))
            context.displacement_stop = true;
    }
    return code;
}

pass_answer_t run_pass_unit(pass_context_t& context, const std::shared_ptr<unit::unit_t>& unit, std::int32_t kind,
                            std::int32_t third)
{
    const std::int32_t phase = context.mode == 2 || context.mode == 4 ? 2 : unit->state_of_kind27() != 0 ? 1 : 0;
    const std::int32_t code = run_unit_turn(context, unit, phase, kind, third, 1);
    return {code, context.sweep_start < context.orders.size()};
}

} // namespace orvane::battle
