// The hover: what the pointer is over (the player, or a unit the player's basic attack would
// aim at), its highlight and cursor shape, and the player turning toward a hovered neighbour.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "core/cursor_keeper.h"

namespace orvane::battle {

namespace {

// The cursor over a unit the player can turn to, and over the player or a unit in no direction.
constexpr core::CSRTYPE facing_cursor = core::CSRTYPE(3);
constexpr core::CSRTYPE plain_cursor = core::CSRTYPE(2);

} // namespace

void main_t::update_hover()
{
    if (!core::cursor_keeper().shown) {
        hover.hovering = false;
        return;
    }
    if (pointer->cell == hover.cell)
        return;
    hover.cell = pointer->cell;
    const auto player = get_player_unit(*system);
    if (!player) {
        hover.hovering = false;
        return;
    }
    if (stratum::area_overlaps(player->area, stratum::cell_box::single(hover.cell))) {
        hover.hovering = true;
        hover.on_player = true;
        hover.box = player->area;
        return;
    }
    const auto target = control_port().aimed_unit(*system, *player, hover.cell);
    if (!target || target->has_inert_passive()) {
        hover.hovering = false;
        return;
    }
    hover.hovering = true;
    hover.on_player = false;
    // A held unit is shown where its holder keeps it.
    const auto holding = target->hug.held_in.lock();
    hover.box = holding ? holding->pair() : target->area;
}

void main_t::show_hover(const inputter::state_t& input)
{
    hover.no_aim = true;
    hover.marks.clear();
    if (!ready || !battle_running || !hover.hovering)
        return;
    if (stratum::stratum_t* floor = system->stratum_holder->floor())
        hover.marks.push_back(floor->make_grid_enclosed(hover.box));
    const auto player = get_player_unit(*system);
    if (player && player->area != hover.box) {
        const stratum::grid_point from = stratum::cell_center(player->area);
        const stratum::grid_point to = stratum::cell_center(hover.box);
        const std::int32_t direction = stratum::direction_of(D3DXVECTOR2{to.x - from.x, to.y - from.y});
        if (direction != -1) {
            if (!(pointer->screen.x == turn_screen_pos[0] && pointer->screen.y == turn_screen_pos[1]))
                face_direction(input, {direction, true});
            hover.no_aim = false;
            hover.marks.push_back(core::cursor_keeper().push_cursor_type(facing_cursor));
            return;
        }
    }
    hover.marks.push_back(core::cursor_keeper().push_cursor_type(plain_cursor));
}

} // namespace orvane::battle
