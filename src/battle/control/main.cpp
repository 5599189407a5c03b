#include "battle/control/main.h"

#include "battle/act/playback/log.h"
#include "battle/control/usual_enable.h"
#include "battle/keys/device_tests.h"
#include "battle/keys/key_config.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "battle/text/text_message.h"
#include "battle/unit/unit.h"
#include "core/direction_keys.h"
#include "core/frame_hit_record.h"
#include "core/input_info.h"
#include "core/ports.h"
#include "core/skip_binding.h"
#include "core/tracemode.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "foundation/runtime/clock.h"

#include <algorithm>

namespace orvane::battle {

namespace {

// The floor kind whose controller opens with a notice.
constexpr std::uint32_t noticed_floor_kind = 1;
constexpr std::int32_t opening_notice_text = 6;
// The defeat question: its format (one "%s": the player's name) and its second line.
constexpr std::int32_t defeat_question_text = 41;
constexpr std::int32_t defeat_second_text = 42;
constexpr std::int32_t system_text_group = 0;
constexpr std::size_t player_name_variable = 0;
constexpr char win_event_label[] = "win_event";
// How long a quiet win waits before the floor ends.
constexpr double quiet_win_wait = 2.0;

bool floor_is_running()
{
    return data::unpack_latest_result().kind == -1;
}

bool any_foe_left(const system_t& system)
{
    return std::any_of(system.units.begin(), system.units.end(), [](const auto& entry) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(entry.second.get());
        return unit && (unit->side_flags & unit::side_foe_bits) != 0;
    });
}

std::int32_t wheel_position(const inputter::state_t& input)
{
    return input.input_info ? std::int32_t(input.input_info->wheel_total) : 0;
}

} // namespace

main_t::main_t(const std::shared_ptr<main_t>& controller, system_t& system, std::array<std::uint32_t, 2>* turn_mark)
    : keys(&data::key_config()), system(&system), ui(system.interface.get()), turn_mark(turn_mark),
      weak_controller_(controller)
{
    system.inputters.add(controller);
    suicider::own(system.owned_nodes, controller);
    system.life_tokens.tokens.push_back(std::shared_ptr<std::int32_t>(controller, &life_mark_));
    register_debug_texts();

    if (!system.floor_info || floor_type_of(system.floor_info->floor_word) != noticed_floor_kind)
        return;
    const string_t notice = narrow_text(get_bt_text_plain(opening_notice_text));
    if (notice.empty())
        return;
    ui->container()->push(ui->log_ex(act::log_sequence, notice, {}));
    blockers.push_back(ui->notice_box(notice));
}

main_t::~main_t()
{
    release_key_holds();
}

void main_t::register_debug_texts()
{
    const pointer_t* pick = pointer.get();
    const system_t* floor = system;
    debug_texts.push_back(system->debug.raw_push([pick](string_t& out) { debug_text_pointer(*pick, out); }));
    debug_texts.push_back(system->debug.raw_push([pick](string_t& out) { debug_text_position(*pick, out); }));
    debug_texts.push_back(
        system->debug.raw_push([pick, floor](string_t& out) { debug_text_grid(*pick, *floor, out); }));
}

void main_t::release_key_holds()
{
    if (hold_handles[0] != 0)
        core::remove_skip_binding(hold_handles[0]);
    if (hold_handles[1] != 0)
        input_info::remove_direction_keys(input_info::cardinal_direction_keys(), hold_handles[1]);
    if (hold_handles[2] != 0)
        input_info::remove_direction_keys(input_info::diagonal_direction_keys(), hold_handles[2]);
    hold_handles = {};
}

bool main_t::is_busy()
{
    // Only from the end: a closed box below a live one stays until the live one closes.
    const bool had_blockers = !blockers.empty();
    while (!blockers.empty() && blockers.back().expired())
        blockers.pop_back();
    if (had_blockers && blockers.empty())
        system->state_maker->skip_next = true; // the time spent in the box is not played
    std::erase_if(system->hold_list, [](const auto& held) {
        const auto command = held.lock();
        return !command || command->finished();
    });
    if (!ui->playback_idle() || !blockers.empty() || !system->hold_list.empty() || system->input_lock != 0)
        return true;
    return still_away();
}

bool main_t::still_away()
{
    if (system->away && core::shell_port().is_top(system->away_body))
        system->away = false;
    return system->away;
}

bool main_t::can_accept()
{
    return *turn_mark == system->turn_words() && !is_busy() && query_clock() > hold_off_until;
}

bool main_t::is_ready_for(const inputter::state_t& input)
{
    return input.window_active && input.advancing && can_accept();
}

void main_t::refresh_ready(const inputter::state_t& input)
{
    const bool now_accepting = is_ready_for(input);
    bool now_ready = now_accepting && system->has_player();
    if (accepting != now_accepting) {
        accepting = now_accepting;
        if (accepting)
            wheel_base = wheel_position(input);
    }
    // An item the pointer still holds from before is let go first; the controller becomes
    // ready at the next refresh.
    if (now_ready && !ready && core::frame_hit_record().holds_capture()) {
        core::frame_hit_record().drop_capture();
        now_ready = false;
    }
    if (ready != now_ready) {
        ready = now_ready;
        if (ready) {
            modifier_keys = {};
            repeat_time = 0.0;
            scratch.reset();
            hover.cell.x = stratum::unset_coord;
            mark_held_keys(*keys, usual_enable(*system).keyboard);
            // A held left button goes on with the last turn's kind.
            if (!core::input_port().mouse_button_down(0))
                state = drive_state_t::idle;
        }
    }
    battle_running = floor_is_running();
}

void main_t::check_floor_events(const inputter::state_t& input)
{
    // Ending the floor releases the owner's reference; the rest of the call still needs this.
    const std::shared_ptr<main_t> keep = weak_controller_.lock();
    const bool was_ready = ready;
    refresh_ready(input);
    if (defeat_pending && accepting && !ready && !system->has_player()) {
        defeat_pending = false;
        if (system->quiet_end) {
            ui->join_tails(command_container_t::second);
            end_floor();
        } else {
            ask_defeat_question();
        }
        ui->refresh_radar();
        refresh_ready(input);
    }
    if (system->win_event != 0 && ready && (!was_ready || system->win_event > 1)) {
        if (any_foe_left(*system)) {
            system->win_event = 1;
            return;
        }
        system->win_event = 0;
        post_win_event();
        refresh_ready(input);
    }
}

void main_t::ask_defeat_question()
{
    const std::string name(get_bt_text(bt_text_name_group, data::get_variable(player_name_variable)).view());
    const template_arg_t argument = std::string_view(name);
    const string_t question(fill_text_template(get_bt_text(system_text_group, defeat_question_text).view(),
                                               std::span(&argument, 1)));
    const presentation_command_ptr after = ui->join_tails(command_container_t::second);
    const std::weak_ptr<void> box =
        ask_yes_no(after, question, get_bt_text(system_text_group, defeat_second_text),
                   [controller = weak_controller_](const command_chain_ptr&) {
                       if (const auto alive = controller.lock())
                           alive->end_floor();
                   },
                   {});
    if (box.expired()) {
        ui->join_tails(command_container_t::second);
        end_floor();
        return;
    }
    blockers.push_back(box);
}

void main_t::post_win_event()
{
    std::function<void()> after;
    double wait = 0.0;
    if (system->quiet_end) {
        wait = quiet_win_wait;
        after = [floor = system->weak_self()] {
            if (const auto core = floor.lock())
                if (const auto controller = floor_controller(static_cast<const system_t&>(*core)))
                    controller->end_floor();
        };
    }
    const presentation_command_ptr waited = ui->join_tails(command_container_t::main)->push(ui->wait(wait));
    waited->push(ui->callback([floor = system->weak_self(), after] {
        if (const auto core = floor.lock())
            static_cast<system_t&>(*core).queue_script_call(win_event_label);
        if (after)
            after();
    }));
}

void main_t::end_floor()
{
    system->core_token.reset();
    system->fast_token_a.reset();
    system->fast_token_b.reset();
    suicide();
}

std::shared_ptr<main_t> floor_controller(const system_t& system)
{
    return std::dynamic_pointer_cast<main_t>(system.controller.lock());
}

} // namespace orvane::battle
