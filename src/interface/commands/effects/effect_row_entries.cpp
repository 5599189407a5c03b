// The facade's effect rows: a btEffect row played from the acting unit's box to its targets,
// the row's phase times, and an effect tied to a unit's actor.
#include "battle/stratum/grid_directions.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/player_unit.h"
#include "core/core.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/presentation/cell_areas.h"
#include "interface/commands/command/command.h"
#include "interface/commands/effects/effect_row_play.h"
#include "interface/commands/presentation/interface.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::Interface {

namespace {

// The seam's points; an unset coordinate is NaN already.
std::vector<stratum::grid_point> grid_points(const std::vector<std::array<float, 2>>& points)
{
    std::vector<stratum::grid_point> made;
    made.reserve(points.size());
    for (const auto& point : points)
        made.emplace_back(point[0], point[1]);
    return made;
}

// The point nearest the box's centre (the first of equal ones); the centre without points.
stratum::grid_point nearest_point(stratum::grid_point centre, const std::vector<stratum::grid_point>& points)
{
    stratum::grid_point nearest = centre;
    float best = std::numeric_limits<float>::infinity();
    for (const stratum::grid_point& point : points) {
        const float dx = point.x - centre.x;
        const float dy = point.y - centre.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = point;
        }
    }
    return nearest;
}

// The id of the player unit's data row; 0 without a battle system or a player unit.
std::int32_t player_unit_data_id()
{
    battle::system_t* system = battle::current_system();
    if (!system)
        return 0;
    const auto player = battle::get_player_unit(*system);
    return player && player->race ? player->race->id : 0;
}

} // namespace

std::shared_ptr<callback_t> interface_t::effect_row_command(std::int32_t row_id, const stratum::cell_box& source,
                                                            std::int32_t direction,
                                                            const std::vector<stratum::grid_point>& target_points,
                                                            const std::vector<stratum::grid_point>& other_points,
                                                            const std::vector<std::array<std::int32_t, 2>>& area_cells,
                                                            const point_adjuster_t& point_adjuster)
{
    const stratum::grid_point centre = stratum::cell_center(source);
    const stratum::grid_point nearest = nearest_point(centre, target_points);
    const std::array<double, 4> times = effect_row_timing(row_id, source, nearest);
    const effectinf_t* row = find_effectinf(row_id);
    if (!row)
        return std::make_shared<callback_t>(impl_raw, nullptr);
    effect_pairs_t pairs;
    const auto pair_to = [&](stratum::grid_point to, bool single) {
        pairs.push_back(build_effect_pair(*row, centre, to, single, direction));
    };
    if (row->flags & effectinf_t::single_flag)
        pair_to(centre, true);
    else if (row->flags & effectinf_t::area_cells_flag)
        for (const auto& cell : area_cells)
            pair_to(stratum::cell_to_point({cell[0], cell[1]}), false);
    else
        for (const stratum::grid_point& point :
             (row->flags & effectinf_t::other_points_flag) ? other_points : target_points)
            pair_to(point, false);
    return make_effect_row_command(
        row, source, direction,
        hand_out_once(std::move(pairs), point_adjuster, (row->flags & effectinf_t::swap_ends_flag) != 0), times[0]);
}

std::shared_ptr<callback_t> interface_t::make_effect_row_command(const effectinf_t* row,
                                                                 const stratum::cell_box& source,
                                                                 std::int32_t direction, effect_pair_source_t pairs,
                                                                 double travel)
{
    if (!row || !pairs)
        return std::make_shared<callback_t>(impl_raw, nullptr);
    effect_row_play_t play;
    play.row = row;
    play.request.id = row->effect;
    const std::int32_t player_id =
        (row->flags & (effectinf_t::player_param_flag | effectinf_t::player_id_flag | effectinf_t::player_param2_flag))
            ? player_unit_data_id()
            : 0;
    play.request.param1 = effect_row_param1(*row, travel, player_id);
    play.request.param2 = effect_row_param2(*row, player_id);
    if (row->flags & (effectinf_t::mirror_param1_flag | effectinf_t::mirror_param2_flag))
        play.mirror = effect_row_play_t::mirror_t{play.request.param1, play.request.param2, row->flags};
    play.z_offset = row->z_offset;
    play.scale = row->scale * ((row->flags & effectinf_t::width_scale_flag) ? float(source.x1 - source.x0) : 1.0f);
    play.turn = (row->flags & effectinf_t::turn_flag) ? std::numbers::pi_v<float> : 0.0f;
    play.facing = stratum::offset_angle(stratum::direction_vector(direction));
    play.core = &core;
    play.scene = layer.implement.get();
    play.eye = [] { return core::camera_info().eye; };
    play.pairs = std::move(pairs);
    return std::make_shared<callback_t>(impl_raw, std::move(play));
}

battle::presentation_command_ptr interface_t::play_area_effect(std::int32_t id, battle::cell_area_t from,
                                                               std::int32_t facing,
                                                               std::vector<std::array<float, 2>> points,
                                                               std::vector<std::array<float, 2>> hits)
{
    return effect_row_command(id, box_of(from), facing, grid_points(points), grid_points(hits), {}, {});
}

std::array<double, 3> interface_t::effect_timing(std::int32_t id, battle::cell_area_t box,
                                                 std::array<float, 2> point) const
{
    const std::array<double, 4> times = effect_row_timing(id, box_of(box), {point[0], point[1]});
    return {times[1], times[2], times[3]};
}

void interface_t::attach_effect(std::int32_t unit, const battle::presentation_command_ptr& effect)
{
    keep_alive(unit, effect);
}

} // namespace orvane::Interface
