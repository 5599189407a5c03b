#include "battle/turn/step/turn_step.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/meddling.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/pass_loop.h"
#include "battle/turn/step/reactions.h"
#include "battle/turn/step/turn_scope.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "foundation/log/logstream.h"

#include <exception>

namespace orvane::battle {

namespace {

// The acting unit's command, its moves and the first reaction it reserved; answers the pick-up
// stop.
bool run_command(pass_context_t& context, unit::unit_t& acting, const turn_callback_t& command)
{
    turn_rules_t& rules = turn_rules();
    const std::shared_ptr<logic::meddling_record_t> cell_path = logic::acquire_cell_path();
    context.system->reactions.clear();
    context.current_actor = std::static_pointer_cast<unit::unit_t>(acting.shared_from_this());
    logic::FLICK_WEAPON flick = logic::flick_none;
    if (command(context.orders, context.action, flick)) {
        context.last_actor = context.current_actor;
        if (flick == logic::flick_used)
            rules.use_item(context.orders, acting);
    }
    bool pickup_stop = false;
    const logic::moves_t moves = rules.collect_moves(*context.system, context.snapshot);
    if (!moves.empty()) {
        const std::int32_t answer = context.action ? rules.run_scoped(*context.action, moves, moves.placed, 1)
                                                   : rules.react_to_moves(context.orders, moves, moves.placed, 1);
        if (answer == 1)
            pickup_stop = rules.pick_up_at_player_cell(context.orders, acting);
    }
    run_first_reaction(context);
    return pickup_stop;
}

void clear_enemies_alert_memory(system_t& system)
{
    for (const auto& [id, object] : system.units)
        if (auto* enemy = dynamic_cast<unit::enemy_unit_t*>(object.get()))
            enemy->ai().known_ids.clear();
}

// The periodic spawn and the floor-wide countdowns of a full turn.
void spawn_and_count_down(pass_context_t& context)
{
    turn_rules_t& rules = turn_rules();
    system_t& system = *context.system;
    if (rules.spawn_check(system, context.current_actor, context.orders))
        context.sight_request = -1;
    if (rules.tick_field_state(field_state_kind::alert, system, context.current_actor, context.orders))
        clear_enemies_alert_memory(system);
    if (rules.tick_field_state(field_state_kind::anacoustic, system, context.current_actor, context.orders))
        rules.condition_orders(system, context.orders, context.current_actor.lock().get(), false);
    if (rules.tick_field_state(field_state_kind::poison_rain, system, context.current_actor, context.orders))
        rules.condition_orders(system, context.orders, context.current_actor.lock().get(), true);
}

// The player's sight after spawns, with the scope and sight-loss orders of this step.
void refresh_sight_after_turn(pass_context_t& context)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*context.system);
    if (!player)
        return;
    turn_rules_t& rules = turn_rules();
    const unit::sight_t sight = player->sight_radius();
    sight_handlers_t handlers;
    handlers.scope = [&context, &rules](unit::unit_t& unit, std::int32_t radius, std::weak_ptr<void> token,
                                        std::int32_t flag) {
        rules.emit_scope_order(context.orders, unit, radius, std::move(token), flag);
    };
    handlers.sight_batch = [&context, &rules, &sight](logic::scoped_t&& batch) {
        std::vector<std::int32_t> subjects;
        if (const std::shared_ptr<unit::unit_t> current = context.current_actor.lock())
            subjects.push_back(current->unit_id);
        rules.emit_sight_loss_orders(context.orders, batch, subjects, 0, sight.unlimited ? 1 : 2, true);
    };
    rules.refresh_player_sight(*player, cell_index(*player), sight, 0, 1, handlers);
    context.sight_request = 0;
}

order_list_t run_turn_steps(unit::unit_t& acting, const turn_callback_t& command, bool follow_only, bool skip_command)
{
    // The acting unit may die and leave the floor's lists during its own turn; the step still
    // names it until the end.
    const std::shared_ptr<unit::object_t> keep_acting = acting.shared_from_this();
    system_t& system = *acting.system;
    turn_rules_t& rules = turn_rules();
    pass_context_t context;
    context.system = &system;
    context.acting = &acting;
    turn_scope_t scope(system, context.orders);
    system.skill_user.reset();
    rules.refresh_snapshot(system, context.snapshot);

    const bool pickup_stop = command && !skip_command && run_command(context, acting, command);

    context.acted.insert(acting.unit_id);
    scope.count_player_turn = !skip_command;
    scope.count_enemy_turn = !pickup_stop;
    const bool repeat = rules.has_repeat_request(system);
    if (repeat)
        scope.count_player_turn = scope.count_enemy_turn = false;
    const bool world_stopped = system.world.stw != nullptr;
    const bool full_table = !repeat && !pickup_stop && !follow_only;
    std::span<const pass_entry_t> table;
    if (full_table)
        table = full_pass_table;
    else if (!repeat)
        table = follow_pass_table;
    const pass_loop_end end = run_pass_loop(context, table, skip_command, world_stopped);
    if (end == pass_loop_end::aborted)
        scope.count_enemy_turn = false;

    if (context.sight_request == -1)
        refresh_sight_now(context);
    if (full_table && end != pass_loop_end::aborted && !world_stopped)
        spawn_and_count_down(context);
    if (context.sight_request == -1)
        refresh_sight_after_turn(context);
    scope.close();
    return std::move(context.orders);
}

} // namespace

order_list_t run_turn(unit::unit_t& acting, const turn_callback_t& command, bool follow_only, bool skip_command)
{
    try {
        return run_turn_steps(acting, command, follow_only, skip_command);
    } catch (const std::exception& failure) {
        logstream::instance() << "battle\\turn(1): error: run_turn. " << failure.what() << log_endl;
        throw;
    }
}

} // namespace orvane::battle
