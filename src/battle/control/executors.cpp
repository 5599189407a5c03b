// The executors of the player's commands: each checks its command, gives the feedback of a
// refusal and drives at most one turn.
#include "battle/act/log.h"
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/logic/turn_command.h"
#include "battle/system/active_player.h"
#include "battle/system/player_lookup.h"
#include "battle/system/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/player_unit.h"
#include "core/ports.h"
#include "data/game_variables.h"
#include "data/lookups.h"
#include "foundation/clock.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t camp_menu_kind = 1;
// The notices of a refused step: held in place by a passive, or otherwise.
constexpr std::int32_t held_in_place_text = 200;
constexpr std::int32_t cannot_step_text = 199;
constexpr std::int32_t held_in_place_passive = 0x24000007;
constexpr std::int32_t notice_group = 0;

void refuse_sound()
{
    core::shell_port().play_sound("se003");
}

} // namespace

void main_t::run_scheduled_command(unit::unit_t& player, const inputter::state_t& input,
                                   std::shared_ptr<turn_command_t> command)
{
    drive_record_turn_and_release(player, player.check_pc_mark(), input, std::move(command));
}

void main_t::open_menu(const inputter::state_t& input)
{
    menu_latch = false;
    track_opened(input, control_port().open_facility(*this, camp_menu_kind, 0));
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
    if (!player) {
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
