#include "battle/turn/commands/command_runner.h"

#include "battle/act/playback/log.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/logic/rules/round_start.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/cell_snapshot.h"
#include "battle/turn/commands/move_consequences.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t announce_with_costs = resolve_option::announce | resolve_option::with_costs;
constexpr std::uint8_t costs_waived = resolve_option::announce | resolve_option::no_costs;
constexpr std::int32_t no_announcement = -1;
constexpr std::int32_t free_targeting = 1;
constexpr std::int32_t support_announcement_text = 318;
constexpr std::int32_t entered_reach_kind = 152;
constexpr std::int32_t brought_reach_kind = 153;
// The scoped consequences refresh the player's sight themselves.
constexpr std::int32_t refresh_sight = 1;

stratum::cell_pos corner_cell(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0};
}

std::int32_t run_resolution(order_list_t& orders, unit::unit_t& user, turn_command_t& command,
                            const action_flags_t* random_flags, follow_up_holder_t* follow_up_sink, bool show,
                            std::uint8_t options)
{
    ++act::log_sequence;
    command.value_d = 1;
    const stratum::cell_pos before = corner_cell(user);
    cell_snapshot_t snapshot = user.system ? snapshot_cells(user.system->units) : cell_snapshot_t{};
    std::shared_ptr<act::action_t> action;
    const std::int32_t resolved =
        resolve_action(orders, action, user, show, command, random_flags, free_targeting, 0, nullptr, &options,
                       follow_up_sink, nullptr, nullptr, 0, 0);
    const moves_t moves = collect_moves(snapshot);
    if (!moves.empty()) {
        if (action)
            run_scoped(*action, moves, refresh_sight);
        else
            run_scoped_plain(orders, moves, refresh_sight);
    }
    if (corner_cell(user) != before)
        return command_result::user_moved;
    return resolved != resolve_result::nothing ? command_result::done : command_result::nothing;
}

} // namespace

std::int32_t run_command(order_list_t& orders, unit::unit_t& user, turn_command_t& command,
                         const action_flags_t* random_flags, follow_up_holder_t* follow_up_sink, bool show)
{
    return run_resolution(orders, user, command, random_flags, follow_up_sink, show, announce_with_costs);
}

std::int32_t run_trap_skill(order_list_t& orders, unit::unit_t& met_by, const info::skillinf_t& skill,
                            bool takes_effect)
{
    turn_command_t command(&skill, 0, std::weak_ptr<unit::object_t>{}, 0);
    command.announcement_text = no_announcement;
    command.flag_g = takes_effect ? 0 : 1;
    begin_round(&met_by);
    return run_resolution(orders, met_by, command, nullptr, nullptr, false, costs_waived);
}

std::int32_t run_event_command(order_list_t& orders, unit::unit_t& user, std::int32_t event_value, bool no_effect,
                               const info::skillinf_t* basic_row, std::int32_t keep_effect)
{
    turn_command_t command(basic_row, 0, std::weak_ptr<unit::object_t>{}, 0);
    command.value_b = event_value;
    command.flag_g = no_effect ? 1 : 0;
    command.value_c = keep_effect;
    begin_round(&user);
    return run_command(orders, user, command, nullptr, nullptr, false);
}

passive_predicate_t run_support_now(order_list_t& orders, unit::unit_t& unit)
{
    return [&orders, &unit](std::int32_t race, const info::passiveinf_t&, const info::skillinf_t& skill,
                            const hit_support_passive_t&) {
        turn_command_t command(&skill, 0, std::weak_ptr<unit::object_t>{}, 0);
        command.announcement_text = support_announcement_text;
        command.kind_shown = race;
        begin_round(&unit);
        run_command(orders, unit, command, nullptr, nullptr, false);
        return true;
    };
}

void run_reach_reactions(order_list_t& orders, unit::unit_t& unit, bool entered, bool brought)
{
    if (entered)
        passive_table_test(unit, entered_reach_kind, run_support_now(orders, unit));
    if (brought)
        passive_table_test(unit, brought_reach_kind, run_support_now(orders, unit));
}

} // namespace orvane::battle::logic
