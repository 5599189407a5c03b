// The step, stand-still and unit-command reader: the confirm binding, the direction keys and
// the left mouse button, which keeps the last turn's kind while it stays down.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/control/usual_enable.h"
#include "battle/keys/device_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/player_unit.h"
#include "core/cursor_keeper.h"
#include "core/ports.h"
#include "foundation/runtime/clock.h"

namespace orvane::battle {

double first_press_time = 0.0;

namespace {

constexpr int left_button = 0;
constexpr int right_button = 1;
// A direction key acts only once held this long beyond its first frame.
constexpr double tap_time = 0.05;
// With this passive the player bumps into every unit, not only hidden ones.
constexpr std::int32_t bump_all_passive_kind = 133;

// A unit in the cell the player would step into that turns the step into standing still.
bool bumps(const system_t& system, const unit::unit_t& player, std::int32_t direction)
{
    const stratum::cell_pos step = stratum::direction_vector(direction);
    const stratum::cell_pos cell{player.area.x0 + step.x, player.area.y0 + step.y};
    const bool every_unit = player.has_passive_kind(bump_all_passive_kind);
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && stratum::area_overlaps(unit->area, stratum::cell_box::single(cell)))
            return every_unit || unit->is_hidden();
    }
    return false;
}

} // namespace

mouse_command_t main_t::read_mouse_command(const inputter::state_t& input)
{
    const input_info::input_inf_t::direction_t* held = input.input_info ? &input.input_info->combined : nullptr;
    const double now = query_clock();
    if (!held || held->repeat == 0 || held->dir8 == -1)
        first_press_time = 0.0;
    else if (first_press_time == 0.0)
        first_press_time = now + tap_time + input.dt;
    if (!ready || !battle_running || !input.fresh_input)
        return {};

    const data::KEYCFG::enable_t enable = usual_enable(*system);
    const std::optional<bool> confirmed = buffered_input.confirm.take(now);
    if (confirmed || data::KEYCFG::pair_held(keys->pairs[0], enable)) {
        const bool still = confirmed.value_or(false) || still_requested(enable);
        return still ? mouse_command_t{mouse_command_kind::still, -1}
                     : mouse_command_t{mouse_command_kind::unit_command, -1};
    }

    const auto player = get_player_unit(*system);
    const auto diagonal_rule = [&](std::int32_t direction) { return !diagonal_key_held || direction % 2 != 0; };
    const auto keyboard_takeover = [&] {
        core::cursor_keeper().refresh();
        hover.cell = stratum::unset_cell_pos;
    };
    if (!modifier_held && held && held->repeat != 0 && held->dir8 != -1 && now > first_press_time && player) {
        const std::int32_t direction = control_port().step_direction(*player, held->dir8, held->angle);
        if (direction != -1 && diagonal_rule(direction)) {
            keyboard_takeover();
            return {mouse_command_kind::step, direction};
        }
        if (bumps(*system, *player, held->dir8)) {
            for (auto* binding : {&keys->pairs[1][0], &keys->pairs[1][1], &keys->single})
                binding->set_overlap_state(data::KEYCFG::both_kinds, data::KEYCFG::overlapable_t::overlap_t::consumed);
            keyboard_takeover();
            scratch.reset();
            return {mouse_command_kind::still, held->dir8};
        }
        // Refused: the facing reader turns the player that way instead.
        if (diagonal_rule(held->dir8))
            scratch = std::make_unique<input_info::input_inf_t::direction_t>(*held);
    }

    const bool clicked = buffered_input.click.take(now).has_value();
    if (clicked && (state == drive_state_t::idle || state == drive_state_t::unit_command) && player &&
        ((hover.hovering && !hover.on_player) || (modifier_held && !hover.hovering))) {
        if (!hover.no_aim && !hover.marks.empty() && hover.box != player->area) {
            const stratum::grid_point from = stratum::cell_center(player->area);
            const stratum::grid_point to = stratum::cell_center(hover.box);
            if (const std::int32_t direction = stratum::direction_of(D3DXVECTOR2{to.x - from.x, to.y - from.y});
                direction != -1)
                face_direction(input, {direction, true});
        }
        return {mouse_command_kind::unit_command, -1};
    }

    if (!core::input_port().mouse_button_down(left_button)) {
        state = drive_state_t::idle;
        return {};
    }
    if (state == drive_state_t::idle && !(mouse_button_pressed(left_button) && pointer->in_view))
        return {};
    if (!player)
        return {};
    if (core::input_port().mouse_button_down(right_button))
        return state == drive_state_t::idle || state == drive_state_t::unit_command
                   ? mouse_command_t{mouse_command_kind::unit_command, -1}
                   : mouse_command_t{};
    if (hover.hovering && hover.on_player)
        return state == drive_state_t::idle || state == drive_state_t::still
                   ? mouse_command_t{mouse_command_kind::still, -1}
                   : mouse_command_t{};
    if (pointer->direction == -1 || modifier_held)
        return {};
    const auto bump_answer = [&] {
        return bumps(*system, *player, pointer->direction) ? mouse_command_t{mouse_command_kind::still, -1}
                                                            : mouse_command_t{};
    };
    switch (state) {
    case drive_state_t::idle:
    case drive_state_t::move:
    case drive_state_t::command:
        if (const std::int32_t direction = control_port().step_direction(*player, pointer->direction, pointer->angle);
            direction != -1 && diagonal_rule(direction)) {
            core::cursor_keeper().take_back();
            return {mouse_command_kind::step, direction};
        }
        return bump_answer();
    case drive_state_t::still:
        return bump_answer();
    default:
        return {};
    }
}

bool main_t::still_requested(data::KEYCFG::enable_t enable)
{
    return data::KEYCFG::pair_held(keys->pairs[1], enable, keys->single.held(enable));
}

} // namespace orvane::battle
