// The input step: once per core sub-step the controller keeps its key holds, buffers presses
// made while a turn is shown, runs the commands that do not come from the player, keeps the
// floor's events and displays, and turns the player's keys, buttons and wheel into at most one
// command.
#include "battle/act/playback/play_context.h"
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/control/map_events.h"
#include "battle/control/usual_enable.h"
#include "battle/keys/device_tests.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/floors/floor_time.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "core/direction_keys.h"
#include "core/ports.h"
#include "core/skip_binding.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/clock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace orvane::battle {

namespace {

constexpr std::uint8_t f2_key = 0x3C;
constexpr std::int32_t shortcut_facility_kind = 10;
constexpr int middle_button = 2;
// The exclamation holds the next command back this long.
constexpr double exclamation_hold_off = 0.1 + 0.7;
// The shown conditions are refreshed after the floor stood idle this long.
constexpr double condition_refresh_idle = 0.25;

std::shared_ptr<turn_command_t> make_queued_command(std::int32_t kind, std::int32_t first, std::int32_t second)
{
    auto command = std::make_shared<turn_command_t>(info::find_skillinf_by_key(kind), 0,
                                                    std::weak_ptr<unit::object_t>{}, std::uint8_t(0));
    command->value_d = first;
    command->value_e = second;
    return command;
}

// The radar modes in their order 1, 2, 3; `step` +1 forward, -1 back; other modes stay.
std::int32_t next_radar_mode(std::int32_t mode, std::int32_t step)
{
    if (mode < 1 || mode > 3)
        return mode;
    return (mode - 1 + (step > 0 ? 1 : 2)) % 3 + 1;
}

} // namespace

void main_t::on_input(const inputter::state_t& input)
{
    // A command may end the floor and drop the owner's reference; the call goes on to its end.
    const std::shared_ptr<main_t> keep = weak_controller_.lock();
    keep_key_holds(input);
    buffer_presses(input);
    run_pending_commands(input);
    post_map_events(input);
    pop_exclamation();
    check_floor_events(input);
    pointer->update(input, get_player_unit(*system));
    if (ready)
        ready_upkeep(input);
    if (control_port().debug_command(*this, input))
        return;
    if (ready && !battle_running)
        end_floor(); // the floor is over; the reads below still see this step's input
    read_modifiers();
    update_hover();

    bool acted = false;
    if (const mouse_command_t command = read_mouse_command(input); command.kind != mouse_command_kind::none)
        acted = run_mouse_command(input, command);
    if (const picked_t action = read_action(input, false); action.value != 0)
        acted = acted || run_action(input, action.value);
    if (save_pending && ready && !acted)
        write_deferred_save();
    if (const auto menu = read_menu(input, false); menu && menu->present)
        open_menu(input);
    if (const picked_t shortcut = read_shortcut(input, false); shortcut.value != 0) {
        menu_latch = false;
        track_opened(input, control_port().open_facility(*this, shortcut_facility_kind, shortcut.value - 1));
    }
    if (const picked_t leader = read_leader(input); leader.value != 0)
        switch_leader(input, leader.value);
    read_log_view(input);
    if (ready) {
        if (battle_running && input.fresh_input && key_pressed(f2_key))
            open_manual(input);
        read_radar_mode(input);
    }
    if (const facing_request_t facing = read_facing(input); facing.direction != -1) {
        const auto player = get_player_unit(*system);
        if (player && player->dir != facing.direction && !modifier_keys.triggered && modifier_held)
            for (auto& binding : keys->pairs[3])
                for (const int kind : {data::KEYCFG::keyboard_kind, data::KEYCFG::pad_kind})
                    binding.refresh_consumed(kind, usual_enable(*system).of(kind));
        face_direction(input, facing);
    }
    show_hover(input);
    update_diagonal_guide();
    update_turn_marker();
    tick_idle(acted || !ready);
}

void main_t::keep_key_holds(const inputter::state_t& input)
{
    if (!input.on_top || !input.advancing) {
        release_key_holds();
        return;
    }
    if (std::find(hold_handles.begin(), hold_handles.end(), 0u) == hold_handles.end())
        return;
    keys->rebuild_overlaps();
    if (hold_handles[0] == 0) {
        skip_binding_ = {keys->single.key, keys->single.pad};
        hold_handles[0] = core::register_skip_binding(&skip_binding_);
    }
    if (hold_handles[1] == 0) {
        std::memcpy(direction_tables_[0], keys->direction_keys_1.data(), sizeof direction_tables_[0]);
        hold_handles[1] = input_info::add_direction_keys(input_info::cardinal_direction_keys(), &direction_tables_[0]);
    }
    if (hold_handles[2] == 0) {
        std::memcpy(direction_tables_[1], keys->direction_keys_2.data(), sizeof direction_tables_[1]);
        hold_handles[2] = input_info::add_direction_keys(input_info::diagonal_direction_keys(), &direction_tables_[1]);
    }
}

bool main_t::held_back()
{
    return !blockers.empty() || system->input_lock != 0 || still_away();
}

void main_t::buffer_presses(const inputter::state_t& input)
{
    buffered_input_t& buffered = buffered_input;
    if (held_back()) {
        if (buffered.pending) {
            buffered.drop_values();
            buffered.pending = false;
        }
        return;
    }
    if (!input.advancing)
        return;
    if (buffered.skip_next && !is_busy())
        buffered.skip_next = false;
    const double now = query_clock();
    const data::KEYCFG::enable_t enable = usual_enable(*system);
    // Both bindings are asked, so that both keep their shared states.
    const bool confirm_a = keys->pairs[0][0].pressed(enable);
    const bool confirm_b = keys->pairs[0][1].pressed(enable);
    if (confirm_a || confirm_b) {
        buffered.confirm.store(still_requested(enable), now);
        buffered.pending = true;
    }
    if (pointer->in_view && mouse_button_pressed(0)) {
        buffered.click.store(true, now);
        buffered.pending = true;
    }
    // A press that fired on its release may be the one the last command used.
    const auto keep = [&](auto& slot, const auto& value, bool by_release) {
        if (by_release && buffered.skip_next) {
            buffered.skip_next = false;
            return;
        }
        slot.store(value, now);
        buffered.pending = true;
    };
    if (const auto menu = read_menu(input, true))
        keep(buffered.menu, *menu, menu->by_release);
    if (const picked_t shortcut = read_shortcut(input, true); shortcut.value != 0)
        keep(buffered.shortcut, shortcut, shortcut.by_release);
    if (const picked_t action = read_action(input, true); action.value != 0)
        keep(buffered.action, action, action.by_release);
}

bool main_t::run_pending_commands(const inputter::state_t& input)
{
    if (run_scheduled(input) || run_repeat_request(input) || run_queued(input, 0))
        return true;
    play_pending_capture();
    run_follow_ups(input);
    return run_queued(input, 1);
}

bool main_t::run_scheduled(const inputter::state_t& input)
{
    auto& heap = system->scheduled_commands;
    if (heap.empty())
        return false;
    if (is_busy())
        return true;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), runs_after);
        const scheduled_command_t entry = heap.back();
        heap.pop_back();
        if (entry.kind == 0)
            continue;
        if (const auto player = get_player_unit(*system)) {
            run_scheduled_command(*player, input, make_queued_command(entry.kind, entry.first, entry.second));
            return true;
        }
    }
    return false;
}

bool main_t::run_repeat_request(const inputter::state_t& input)
{
    if (!repeat_request)
        return false;
    if (is_busy())
        return true;
    for (const auto& [serial, target] : repeat_request->placements) {
        const auto found = system->units.find(serial);
        auto* unit = found == system->units.end() ? nullptr : dynamic_cast<unit::unit_t*>(found->second.get());
        if (!unit)
            continue;
        const stratum::cell_pos from{unit->area.x0, unit->area.y0};
        const std::int32_t direction =
            target == from ? -1 : stratum::direction_of_angle(stratum::offset_angle({target.x - from.x, target.y - from.y}));
        unit->dir = direction;
        const std::int32_t size_x = unit->area.x1 - unit->area.x0;
        const std::int32_t size_y = unit->area.y1 - unit->area.y0;
        unit->area = {target.x, target.y, target.x + size_x, target.y + size_y};
        ui->container()->push(ui->set_direction(unit->unit_id, direction));
        ui->container()->push(ui->put_on_cell(unit->unit_id, {target.x, target.y}));
    }
    repeat_request->placements.clear();
    if (repeat_request->count > 0) {
        --repeat_request->count;
        if (const auto player = get_player_unit(*system)) {
            const stratum::cell_pos cell{player->area.x0, player->area.y0};
            if (cell != repeat_request->last_cell) {
                repeat_request->last_cell = cell;
                seen_lowers.push_back({player->area, false});
            }
            repeat_time = query_clock();
            scratch.reset();
            order_list_t orders;
            drive_turn(orders, *player, player->check_pc_mark(), input, player->dir);
            return true;
        }
    }
    repeat_request.reset();
    control_port().step_follow_up(*this, input);
    return false;
}

bool main_t::run_queued(const inputter::state_t& input, std::size_t queue)
{
    auto& requests = system->request_queues[queue];
    if (requests.empty())
        return false;
    // The second queue waits until the controller could take a command; the first one only
    // while it is busy.
    const bool second = queue == 1;
    if (second)
        check_floor_events(input);
    else if (is_busy())
        return true;
    while (!requests.empty() && (!second || (input.window_active && input.advancing && can_accept()))) {
        const queued_request_t entry = std::move(requests.front());
        requests.pop_front();
        if (entry.kind == 0)
            continue;
        if (const auto player = get_player_unit(*system)) {
            run_scheduled_command(*player, input, make_queued_command(entry.kind, entry.first, entry.second));
            if (second)
                check_floor_events(input);
            return true;
        }
    }
    return false;
}

void main_t::play_pending_capture()
{
    order_list_t orders;
    turn_rules().take_pending_capture(*system, orders);
    if (!orders.empty())
        act::play_orders(ui, orders);
}

void main_t::run_follow_ups(const inputter::state_t& input)
{
    const auto turn_pending = [&] { return *turn_mark != system->turn_words() && !is_busy(); };
    if (!input.advancing || (!lowers && !turn_pending()))
        return;
    // A call that moves nothing would be called again for ever: the loops go on only while
    // the stepper makes progress. A turn driven without a command ends the frame's steps too:
    // a player who cannot act may be kept from acting turn after turn, and each of those turns
    // gets its frame, as its presentation would take one.
    const auto progress = [&] {
        return std::tuple(follow_up_phase, lowers.get(), *turn_mark, system->turn_words(), ui->playback_idle());
    };
    const std::array<std::uint32_t, 2> words_at_start = system->turn_words();
    for (auto before = progress();;) {
        control_port().step_follow_up(*this, input);
        const auto after = progress();
        if (after == before || !(lowers || turn_pending()) || system->turn_words() != words_at_start)
            return;
        before = after;
    }
}

void main_t::post_map_events(const inputter::state_t& input)
{
    // One kind per idle moment: a posted batch keeps the controller busy until it has started.
    if (is_ready_for(input)) {
        for (const auto post : {post_capture_events, post_youkon_events, post_kotodama_events})
            if (post(*system) && !is_ready_for(input))
                break;
    }
    system->event_cells.clear();
}

void main_t::pop_exclamation()
{
    if (system->pending_exclamations.empty() || !system->exclamation_guard.expired())
        return;
    system->pending_exclamations.clear();
    system->event_cells.clear();
    const auto player = get_player_unit(*system);
    if (!player)
        return;
    const stratum::cell_pos position{player->area.x0, player->area.y0};
    const stratum::stratum_t* floor = system->stratum_holder->floor();
    if (!floor || !stratum::cell_is_open(floor->view(), position))
        return;
    const std::int32_t cell = stratum::to_grid_no(position);
    ui->container()->push(ui->callback([cell] { control_port().pop_exclamation(cell); }));
    hold_off_until = query_clock() + exclamation_hold_off;
}

void main_t::ready_upkeep(const inputter::state_t& input)
{
    system->ready_release.reset();
    if (system->last_check_ex_turns != system->ex_turns)
        check_floor_time(*system, false);
    if (system->hiders_changed) {
        system->hiders_changed = false;
        const auto player = get_player_unit(*system);
        if (system->en_turns == 1 && player) {
            order_list_t orders;
            auto& hiders = logic::hider_list();
            std::erase_if(hiders, [](const auto& hider) { return hider.expired(); });
            for (const auto& hider : std::vector(hiders))
                if (const auto unit = hider.lock())
                    unit->refresh_hiding(orders, true, player.get());
            if (!orders.empty()) {
                turn_rules().refresh_sight_with_actor(orders, *player,
                                                      stratum::to_grid_no({player->area.x0, player->area.y0}),
                                                      player->sight_radius(), 0, 0);
                act::play_orders(ui, orders);
            }
        }
    }
    if (system->idle_mark != system->ex_turns) {
        system->idle_mark = system->ex_turns;
        system->idle_time = 0.0;
        return;
    }
    system->idle_time += input.dt;
    if (system->idle_time <= condition_refresh_idle)
        return;
    system->idle_time = -std::numeric_limits<double>::infinity();
    for (const auto& [id, object] : system->units) {
        auto* unit = dynamic_cast<unit::unit_t*>(object.get());
        if (unit && unit->get_hp() >= 1.0 && !unit->is_hidden())
            ui->container()->push(ui->actor_condition(unit->unit_id, unit->sorted_condition_ids(), logic::reaction_auras(*unit)));
    }
}

void main_t::read_modifiers()
{
    const auto* info = system->input_info.get();
    const data::KEYCFG::enable_t enable = usual_enable(*system);
    if (info && info->right_stick_dir.repeat != 0) {
        modifier_held = true;
        modifier_keys = {};
    } else {
        const bool fourth_button = core::input_port().mouse_button_down(3);
        modifier_held = data::KEYCFG::pair_held(keys->pairs[3], enable, fourth_button);
        modifier_keys = data::KEYCFG::pair_triggered(
            keys->pairs[4], modifier_held ? enable : data::KEYCFG::enable_t(false, false),
            modifier_held && mouse_button_pressed(3));
    }
    diagonal_key_held = data::KEYCFG::pair_held(keys->pairs[2], enable);
}

void main_t::write_save_now()
{
    control_port().write_save();
    save_pending = false;
}

void main_t::write_deferred_save()
{
    write_save_now();
    system->state_maker->skip_next = true;
    ui->join_tails(command_container_t::main)->push(ui->callback([ui = ui] { ui->end_actor_waits(); }));
}

void main_t::read_log_view(const inputter::state_t& input)
{
    if (!accepting || !input.fresh_input)
        return;
    std::int32_t delta = 0;
    const std::int32_t wheel = input.input_info ? std::int32_t(input.input_info->wheel_total) : 0;
    if (wheel != wheel_base) {
        delta += wheel > wheel_base ? -1 : 1;
        wheel_base = wheel;
    }
    const data::KEYCFG::enable_t enable = usual_enable(*system);
    if (data::KEYCFG::pair_triggered(keys->pairs[8], enable).triggered)
        delta -= 1;
    if (data::KEYCFG::pair_triggered(keys->pairs[9], enable).triggered)
        delta += 1;
    if (delta == 0)
        return;
    menu_latch = false;
    track_opened(input, control_port().open_log_view(delta));
}

void main_t::read_radar_mode(const inputter::state_t& input)
{
    if (!battle_running || !input.fresh_input)
        return;
    const data::KEYCFG::enable_t enable = usual_enable(*system);
    std::int32_t step = mouse_button_pressed(middle_button) ? 1 : 0;
    if (data::KEYCFG::pair_triggered(keys->pairs[6], enable).triggered)
        step -= 1;
    if (data::KEYCFG::pair_triggered(keys->pairs[7], enable).triggered)
        step += 1;
    if (step == 0)
        return;
    const std::int32_t old_mode = data::radar_mode();
    const std::int32_t mode = next_radar_mode(old_mode, step);
    data::set_variable(data::var_radar_mode, mode);
    ui->container()->push(ui->set_radar_mode(mode));
    if (ui->radar_mode() == old_mode)
        return;
    refresh_after(input, true);
    write_save_now();
    buffered_input.skip_next = true;
}

} // namespace orvane::battle
