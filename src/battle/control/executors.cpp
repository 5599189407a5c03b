// The executors of the player's commands: each checks its command, gives the feedback of a
// refusal, switches the party leader where the command's skill row asks for it and drives at
// most one turn.
#include "battle/act/playback/log.h"
#include "battle/act/playback/play_context.h"
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/party/active_player.h"
#include "battle/system/population/actors.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/player_unit.h"
#include "core/ports.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/clock.h"

#include <array>
#include <functional>
#include <utility>

namespace orvane::battle {

namespace {

constexpr std::int32_t camp_menu_kind = 1;
// The notices of a refused step: held in place by a passive, or otherwise.
constexpr std::int32_t held_in_place_text = 200;
constexpr std::int32_t cannot_step_text = 199;
constexpr std::int32_t held_in_place_passive = 0x24000007;
constexpr std::int32_t notice_group = 0;
// A leader with this passive kind shows the two members 10 and 20 as one figure.
constexpr std::int32_t paired_figure_passive = 156;
// Switch modes: a switch that is the whole command, and one before the command.
constexpr std::int32_t switch_only_mode = 1;
constexpr std::int32_t switch_for_command_mode = 4;
// The new leader's motion after a switch, and how long it holds its token.
constexpr std::int32_t switched_motion = 6;
constexpr double switched_motion_seconds = 0.2;
// The fade-out of the previous leader's figure.
constexpr std::array<float, 2> previous_leader_fade{0.6f, 0.5f};
constexpr double previous_leader_fade_seconds = 0.5;
// The skill that places the valets at their kept positions.
constexpr std::int32_t valet_placement_kind = 55;
constexpr std::int32_t kept_positions_range = 0x220000FB;

void refuse_sound()
{
    core::shell_port().play_sound("se003");
}

// The member the row needs to lead instead of `leader`; 0 for none or one outside the party.
std::int32_t needed_member(const info::skillinf_t& row, std::int32_t leader)
{
    const data::players_t& members = data::unpack_players();
    std::int32_t target = 0;
    if (row.needs_next_member()) {
        auto next = members.upper_bound(leader);
        if (!members.contains(leader) || next == members.end())
            next = members.begin();
        target = next->first;
    } else {
        for (const std::int32_t member : {10, 20, 30})
            if (row.needs_member(member) && leader != member) {
                target = member;
                break;
            }
    }
    return members.contains(target) ? target : 0;
}

} // namespace

void main_t::run_scheduled_command(unit::unit_t& player, const inputter::state_t& input,
                                   std::shared_ptr<turn_command_t> command)
{
    const info::skillinf_t* row = command->skill_row;
    if (!row) {
        execute_command(player, input, std::move(command));
        return;
    }
    const std::int32_t leader = player.race->id;
    std::int32_t target = 0;
    bool forced = false;
    bool carry_out = true;
    // What the switch adds to the presentation, after the node it is given.
    std::function<void(const command_chain_ptr&)> fade_previous;
    std::function<void(const command_chain_ptr&)> rebuild_figure;

    if (row->returns_leader()) {
        const std::int32_t back = std::exchange(system->return_member, 0);
        if (back != 0 && back != leader)
            target = back;
        const std::int32_t figure = paired_companion_id(target != 0 ? target : leader);
        if (figure != 0 && player.has_passive_kind(paired_figure_passive))
            rebuild_figure = [this, figure](const command_chain_ptr& node) {
                node->push(ui->callback([floor = system->weak_self(), figure] {
                    if (const auto core = floor.lock())
                        build_player_actors(static_cast<system_t&>(*core), figure, {.show = true}, nullptr, setup_new);
                }));
            };
    } else if (row->needs_member_switch() && !data::unpack_players().empty()) {
        target = needed_member(*row, leader);
        if (target != 0 && row->only_switches_leader()) {
            system->return_member = 0;
            forced = true;
            carry_out = false;
        } else if (target != 0 && system->return_member == 0) {
            system->return_member = leader;
        }
    }
    if (row->remembers_leader()) {
        system->return_member = leader;
        if (!row->returns_leader())
            if (const auto previous = std::exchange(system->previous_leader, nullptr))
                fade_previous = [this, figure = previous->unit_id](const command_chain_ptr& node) {
                    node->push(ui->alpha(figure, previous_leader_fade, 0.0f))
                        ->push(ui->wait(previous_leader_fade_seconds))
                        ->push(ui->remove_actor(figure));
                };
    }
    const auto present_switch = [&](const command_chain_ptr& node) {
        if (fade_previous)
            fade_previous(node);
        if (rebuild_figure)
            rebuild_figure(node);
    };

    if (target != 0) {
        const switched_player_t switched =
            set_active_player(target, forced ? switch_only_mode : switch_for_command_mode, true);
        if (switched.ok) {
            const command_chain_ptr node = switched.node ? switched.node : ui->container();
            present_switch(node);
            const auto new_leader = get_player_unit(*system);
            if (new_leader && carry_out && !row->returns_leader() && switched.node) {
                const auto token = std::make_shared<int>(0);
                switched.node->push(ui->anime(new_leader->unit_id, switched_motion, token));
                switched.node->push(ui->wait(switched_motion_seconds))->push(ui->release(token));
            }
            buffered_input.skip_next = true;
            refresh_after(input, false);
            if (new_leader && carry_out)
                execute_command(*new_leader, input, std::move(command));
            return;
        }
    }
    present_switch(ui->container());
    execute_command(player, input, std::move(command));
}

void main_t::execute_command(unit::unit_t& unit, const inputter::state_t& input,
                             std::shared_ptr<turn_command_t> command)
{
    const info::skillinf_t* row = command->skill_row;
    if (row && row->gets_partner() && command->partner_kind == 0 && data::unpack_players().size() > 1)
        command->partner_kind = paired_companion_id(unit.race->id);
    if (!row || !row->is_free_command() || command->override_row) {
        drive_record_turn_and_release(unit, unit.check_pc_mark(), input, std::move(command));
        return;
    }
    // A free command: carried out at once, outside the turn cycle.
    turn_rules().begin_cycle(unit);
    order_list_t orders;
    std::unique_ptr<repeat_request_t> repeat;
    turn_rules().run_skill_command(orders, unit, *command, nullptr, &repeat, false);
    if (orders.empty())
        return; // a repeat request without orders is dropped with them
    write_save_now();
    act::play_orders(ui, orders);
    state = drive_state_t::record;
    follow_up_phase = 0;
    refresh_after(input, false);
    if (repeat)
        repeat_request = std::move(repeat);
    else if (control_port().action_block_reason(unit) != 0)
        ++system->pc_turns;
}

void main_t::open_menu(const inputter::state_t& input)
{
    menu_latch = false;
    const std::shared_ptr<void> menu = control_port().open_facility(*this, camp_menu_kind, 0);
    if (menu)
        ui->container()->push(ui->set_caption(get_floor_name(data::get_variable(data::var_floor_id)), menu));
    track_opened(input, menu);
}

void main_t::switch_leader(const inputter::state_t& input, std::int32_t member)
{
    menu_latch = false;
    if (member == 0 || member == data::get_variable(data::var_player))
        return;
    if (!set_active_player(member, 0, false).ok)
        return;
    buffered_input.skip_next = true;
    refresh_after(input, true);
}

bool main_t::run_action(const inputter::state_t& input, std::int32_t skill_id)
{
    menu_latch = false;
    const info::skillinf_t* row = info::find_skillinf_by_key(skill_id);
    if (!row) {
        refuse_sound();
        return false;
    }
    ++act::log_sequence;
    const auto player = get_player_unit(*system);
    const bool placement_refused = row->effect_kind == valet_placement_kind && row->param == kept_positions_range &&
                                   !data::kept_positions_fit_party();
    if (!player || !control_port().can_afford_skill(*player, *row) || placement_refused) {
        refuse_sound();
        return false;
    }
    run_scheduled_command(*player, input, std::make_shared<turn_command_t>(row, 0, std::weak_ptr<unit::object_t>{},
                                                                           std::uint8_t(0)));
    buffered_input.skip_next = true;
    input.fresh_input = false;
    return true;
}

bool main_t::run_mouse_command(const inputter::state_t& input, mouse_command_t command)
{
    menu_latch = false;
    const auto player = get_player_unit(*system);
    if (!player)
        return false;
    order_list_t orders;
    switch (command.kind) {
    case mouse_command_kind::step:
        if (!control_port().can_act_freely(*player)) {
            const std::int32_t text = player->has_passive_id(held_in_place_passive) ? held_in_place_text : cannot_step_text;
            if (auto box = ui->notice_box(get_bt_text(notice_group, text)))
                blockers.push_back(box);
            core::shell_port().play_sound("se001");
            return false;
        }
        repeat_time = query_clock();
        scratch.reset();
        if (!system->ready_release)
            system->ready_release = std::make_shared<int>(0);
        ui->container()->push(ui->link_node(system->ready_release));
        drive_turn(orders, *player, player->check_pc_mark(), input, command.direction);
        break;
    case mouse_command_kind::still:
        drive_still_turn(orders, *player, player->check_pc_mark(), input, command.direction);
        break;
    case mouse_command_kind::unit_command:
        if (!control_port().can_use_skills(*player))
            return false;
        drive_unit_command(orders, *player, player->check_pc_mark(), input);
        break;
    default:
        return false;
    }
    buffered_input.skip_next = true;
    return true;
}

void main_t::face_direction(const inputter::state_t& /*input*/, facing_request_t request)
{
    repeat_time = query_clock();
    scratch.reset();
    const auto player = get_player_unit(*system);
    if (player && player->dir != request.direction) {
        player->dir = request.direction;
        refresh_turn_marker();
        ui->select_actor_commands(player->unit_id)->push(ui->set_direction(player->unit_id, request.direction));
        if (request.by_mouse)
            hover.cell.x = stratum::unset_coord;
    }
    turn_screen_pos = {pointer->screen.x, pointer->screen.y};
}

} // namespace orvane::battle
