// The readers of the menu, shortcut, action, leader and facing commands: each turns the
// devices, the key configuration and the pick record into one small answer.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/control/usual_enable.h"
#include "battle/keys/device_tests.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/player_unit.h"
#include "core/cursor_keeper.h"
#include "core/ports.h"
#include "data/record/game_variables.h"
#include "foundation/runtime/clock.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle {

namespace {

constexpr std::uint8_t escape_scan_code = 1;
constexpr int menu_button = 1; // the right button
constexpr int fifth_button = 4;
constexpr std::size_t menu_pair = 5;
constexpr std::size_t leader_pair = 13;
constexpr std::size_t first_action_pair = 10;
constexpr std::int32_t first_action_id = 0x10000050;
// The player's auto-aim is off with this passive.
constexpr std::int32_t no_aim_passive = 0x24000006;
// A held direction repeats its step after this long.
constexpr double facing_repeat = 0.1;
// Pad buttons 1 to 6 in the pad's shortcut modes: 1 gives 1-5, 2 gives 6-10.
constexpr std::int32_t pad_shortcut_values[2][6] = {{1, 2, 3, 4, 5, 5}, {6, 7, 8, 9, 10, 10}};

} // namespace

std::optional<menu_request_t> main_t::read_menu(const inputter::state_t& input, bool sample)
{
    const bool was_latched = menu_latch;
    if (menu_latch && !core::input_port().mouse_button_down(menu_button))
        menu_latch = false;
    if (!sample) {
        if (!ready || !battle_running || !input.fresh_input)
            return std::nullopt;
        return buffered_input.menu.take(query_clock());
    }
    bool force = false;
    if (pointer->in_view) {
        if (!was_latched)
            menu_latch = menu_latch || mouse_button_pressed(menu_button);
        else if (!menu_latch && mouse_button_released(menu_button))
            force = true; // a right click inside the view opens the menu at its release
    }
    force = key_pressed(escape_scan_code) || force;
    const data::KEYCFG::trigger_t r = data::KEYCFG::pair_triggered(keys->pairs[menu_pair], usual_enable(*system), force);
    if (!r.triggered)
        return std::nullopt;
    return menu_request_t{!modifier_held, r.by_release};
}

picked_t main_t::read_shortcut(const inputter::state_t& input, bool sample)
{
    if (!sample) {
        if (!ready || !battle_running || !input.fresh_input)
            return {};
        return buffered_input.shortcut.take(query_clock()).value_or(picked_t{});
    }
    const bool keyboard = usual_enable(*system).keyboard;
    picked_t picked;
    // Every binding is tested and updated, so that each keeps its shared states.
    for (std::size_t index = 0; index < keys->extras.size(); ++index) {
        auto& binding = keys->extras[index];
        const data::KEYCFG::trigger_t r = binding.triggered_by(data::KEYCFG::keyboard_kind, keyboard);
        binding.update_overlaps(data::KEYCFG::keyboard_kind, keyboard, r.triggered);
        if (r.triggered && picked.value == 0)
            picked = {std::int32_t(index) + 1, r.by_release};
    }
    if (picked.value != 0)
        return picked;
    const int mode = core::input_port().pad_input_state();
    if (mode != 1 && mode != 2)
        return {};
    for (int button = 0; button < 6; ++button)
        if (pad_button_pressed(button))
            return {pad_shortcut_values[mode - 1][button], false};
    return {};
}

picked_t main_t::read_action(const inputter::state_t& input, bool sample)
{
    if (!sample) {
        if (!ready || !battle_running || !input.fresh_input)
            return {};
        return buffered_input.action.take(query_clock()).value_or(picked_t{});
    }
    const data::KEYCFG::enable_t enable = usual_enable(*system);
    for (std::size_t index = 0; index < 3; ++index) {
        const data::KEYCFG::trigger_t r = data::KEYCFG::pair_triggered(keys->pairs[first_action_pair + index], enable);
        if (r.triggered)
            return {first_action_id + std::int32_t(index), r.by_release};
    }
    return {};
}

picked_t main_t::read_leader(const inputter::state_t& input)
{
    const data::players_t& party = data::unpack_players();
    if (!ready || !battle_running || !input.fresh_input || party.size() < 2)
        return {};
    bool by_mouse = false;
    if (!data::KEYCFG::pair_triggered(keys->pairs[leader_pair], usual_enable(*system)).triggered) {
        if (!mouse_button_pressed(fifth_button))
            return {};
        by_mouse = true;
    }
    const auto player = get_player_unit(*system);
    if (!player || !player->race)
        return {};
    auto current = party.find(player->race->id);
    if (current == party.end())
        return {};
    const auto next = std::next(current) == party.end() ? party.begin() : std::next(current);
    return {next->first, by_mouse};
}

facing_request_t main_t::read_facing(const inputter::state_t& input)
{
    const data::KEYCFG::trigger_t aim = std::exchange(modifier_keys, {});
    const D3DXVECTOR2 previous_screen = std::exchange(pointer->previous_screen, pointer->screen);
    if (!ready || !battle_running)
        return {};

    const auto keyboard_takeover = [&] {
        core::cursor_keeper().refresh();
        hover.cell = stratum::unset_cell_pos;
    };
    const double now = query_clock();
    const auto usable = [&](const input_info::input_inf_t::direction_t& state, bool forced) {
        if (state.repeat == 0 || state.dir8 == -1)
            return false;
        if (state.repeat != 2 && now <= repeat_time + facing_repeat)
            return false;
        return forced || !diagonal_key_held || state.dir8 % 2 != 0;
    };
    if (input.fresh_input && input.input_info) {
        const auto& direction = input.input_info->combined;
        if (modifier_held && usable(direction, false)) {
            scratch.reset();
            keyboard_takeover();
            return {direction.dir8, false};
        }
        if (scratch) {
            const input_info::input_inf_t::direction_t refused = *scratch;
            scratch.reset();
            if (usable(refused, false)) {
                keyboard_takeover();
                return {refused.dir8, false};
            }
        }
        if (usable(input.input_info->right_stick_dir, true)) {
            keyboard_takeover();
            return {input.input_info->right_stick_dir.dir8, false};
        }
    }

    const auto player = get_player_unit(*system);
    if (aim.triggered && player && !player->has_passive_id(no_aim_passive)) {
        for (const unit_relation relation : {unit_relation::opponent, unit_relation::inert, unit_relation::own_side}) {
            struct candidate_t {
                std::int32_t direction;
                float distance;
            };
            std::vector<candidate_t> candidates;
            for (std::int32_t turn = 1; turn <= 8; ++turn) {
                const std::int32_t direction = (player->dir + turn) % 8;
                const auto target = control_port().unit_in_attack_reach(*system, *player, direction, relation);
                if (!target)
                    continue;
                const stratum::cell_pos step = stratum::direction_vector(direction);
                const stratum::grid_point neighbour =
                    stratum::cell_center(stratum::cell_box::single({player->area.x0 + step.x, player->area.y0 + step.y}));
                const stratum::grid_point centre = stratum::cell_center(target->area);
                candidates.push_back({direction, std::hypot(centre.x - neighbour.x, centre.y - neighbour.y)});
            }
            if (candidates.empty())
                continue;
            // Surrounded: the nearest; otherwise the first side clockwise from the facing.
            const candidate_t chosen =
                candidates.size() == 8
                    ? *std::min_element(candidates.begin(), candidates.end(),
                                        [](const candidate_t& a, const candidate_t& b) { return a.distance < b.distance; })
                    : candidates.front();
            keyboard_takeover();
            return {chosen.direction, false};
        }
    }

    const bool moved = !(pointer->screen == previous_screen); // NaN differs from everything
    if (pointer->direction != -1 && moved && core::cursor_keeper().shown && hover.no_aim &&
        (!diagonal_key_held || pointer->direction % 2 != 0))
        return {pointer->direction, true};
    return {};
}

} // namespace orvane::battle
