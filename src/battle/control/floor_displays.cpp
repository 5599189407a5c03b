// What the controller shows on the floor while it waits: the turn marker while the turn
// modifier is held, the diagonal guide while the diagonal key is held, and the player's attack
// range once the floor stood idle a moment with an opponent in reach.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "foundation/runtime/clock.h"

#include <limits>

namespace orvane::battle {

namespace {

// The idle preview appears this long after the floor became idle.
constexpr double idle_preview_delay = 0.1;
constexpr D3DCOLOR idle_preview_colour = 0xFFFFD680;

std::unique_ptr<floor_display_t> make_display(system_t& system, const std::function<std::shared_ptr<void>(
                                                                    stratum::stratum_t&, unit::unit_t&)>& overlay)
{
    auto display = std::make_unique<floor_display_t>();
    stratum::stratum_t* floor = system.stratum_holder->floor();
    if (!floor)
        return display;
    display->source = floor->shared_source();
    if (const auto player = get_player_unit(system))
        display->overlay = overlay(*floor, *player);
    return display;
}

std::shared_ptr<void> turn_marker_overlay(stratum::stratum_t& floor, unit::unit_t& player)
{
    return floor.make_grid_dir(player.area, player.dir);
}

} // namespace

void main_t::update_turn_marker()
{
    if (!ready || !battle_running || !modifier_held) {
        marker_display.reset();
        return;
    }
    if (!marker_display)
        marker_display = make_display(*system, turn_marker_overlay);
}

void main_t::refresh_turn_marker()
{
    if (marker_display)
        marker_display = make_display(*system, turn_marker_overlay);
}

void main_t::update_diagonal_guide()
{
    if (!ready || !battle_running || !diagonal_key_held) {
        diagonal_display.reset();
        return;
    }
    if (!diagonal_display)
        diagonal_display = make_display(*system, [](stratum::stratum_t& floor, unit::unit_t& player) {
            return std::shared_ptr<void>(floor.oblique_rays(player.area));
        });
}

void main_t::tick_idle(bool busy)
{
    idle_timer_t& idle = idle_timer;
    if (busy) {
        if (idle.time != 0.0) {
            idle.time = 0.0;
            idle.shown.reset();
        }
        return;
    }
    const double now = query_clock();
    if (idle.time == 0.0) {
        idle.time = now + idle_preview_delay;
        if (idle.time == 0.0)
            idle.time = std::numeric_limits<double>::min(); // stays apart from "not counting"
        return;
    }
    const auto player = get_player_unit(*system);
    if (!player || (idle.direction == player->dir && now <= idle.time))
        return;
    idle.direction = player->dir;
    idle.time = std::numeric_limits<double>::max(); // again only when the facing changes
    stratum::stratum_t* floor = system->stratum_holder->floor();
    if (!floor || !control_port().unit_in_attack_reach(*system, *player, player->dir, unit_relation::opponent)) {
        idle.shown.reset();
        return;
    }
    const logic::cell_list_t cells = logic::basic_skill_cells_toward(*player, player->dir);
    idle.shown = floor->cell_outlines(cells, idle_preview_colour);
}

} // namespace orvane::battle
