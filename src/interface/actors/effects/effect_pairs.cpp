#include "interface/actors/effects/effect_pairs.h"

#include "battle/stratum/grid_world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

bool has(const effectinf_t& row, std::uint32_t flag)
{
    return (row.flags & flag) != 0;
}

stratum::grid_point shifted(stratum::grid_point point, float angle, float distance)
{
    return {point.x + std::cos(angle) * distance, point.y + std::sin(angle) * distance};
}

D3DXVECTOR3 raised(stratum::grid_point point, float height_cells)
{
    return stratum::point_to_world_at(point, height_cells * stratum::world_units_per_cell);
}

std::int32_t player_value(const effectinf_t& row, std::int32_t player_id)
{
    return has(row, effectinf_t::tens_flag) ? player_id / 10 * 10 : player_id;
}

SEffectParam stored(double value, bool integer)
{
    SEffectParam param{};
    if (integer)
        param.i = std::isfinite(value) && std::fabs(value) < 2147483648.0 ? std::int32_t(value) : info::unset_int;
    else
        param.f = float(value);
    return param;
}

} // namespace

float effect_pair_angle(stratum::grid_point from, stratum::grid_point to, bool single, std::int32_t direction)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (!single && std::sqrt(dx * dx + dy * dy) > 0.1f)
        return std::atan2(dy, dx);
    // A facing outside 0..7 (none) gives no angle.
    if (std::uint32_t(direction) >= 8)
        return std::numeric_limits<float>::quiet_NaN();
    return float(direction) * two_pi * 0.125f - std::numbers::pi_v<float> / 2.0f;
}

effect_pair_t build_effect_pair(const effectinf_t& row, stratum::grid_point from, stratum::grid_point to, bool single,
                                std::int32_t direction)
{
    stratum::grid_point near = from;
    stratum::grid_point far = to;
    const bool shifts = row.near_distance != 0.0f || row.far_distance != 0.0f || has(row, effectinf_t::far_from_near_flag);
    const float angle = shifts ? effect_pair_angle(from, to, single, direction) : 0.0f;
    if (row.near_distance != 0.0f)
        near = shifted(near, angle + row.near_angle, row.near_distance);
    if (row.far_distance != 0.0f)
        far = shifted(far, angle + row.far_angle, row.far_distance);
    D3DXVECTOR3 near_world = raised(near, row.near_height);
    D3DXVECTOR3 far_world = raised(far, row.far_height);
    if (has(row, effectinf_t::far_from_near_flag)) {
        const stratum::grid_point centre(stratum::world_axis_to_grid(near_world.x, stratum::grid_width, false),
                                         stratum::world_axis_to_grid(near_world.z, stratum::grid_height, true));
        // A shift of 1 along a diagonal reaches the diagonal neighbour.
        const float reach = row.far_distance / std::max(std::fabs(std::cos(angle)), std::fabs(std::sin(angle)));
        far_world = stratum::point_to_world(shifted(centre, angle + row.far_angle, reach));
        far_world.y = near_world.y + row.far_height * stratum::world_units_per_cell;
    }
    if (has(row, effectinf_t::swap_ends_flag))
        std::swap(near_world, far_world);
    return {near_world, far_world};
}

effect_pair_source_t hand_out_once(effect_pairs_t pairs, point_adjuster_t adjuster, bool swapped)
{
    auto held = std::make_shared<effect_pairs_t>(std::move(pairs));
    return [held, adjuster = std::move(adjuster), swapped] {
        effect_pairs_t out = std::move(*held);
        held->clear();
        if (adjuster)
            for (effect_pair_t& pair : out)
                adjuster(swapped ? pair.second : pair.first);
        return out;
    };
}

SEffectParam effect_row_param1(const effectinf_t& row, double travel, std::int32_t player_id)
{
    double value = row.param1;
    if (has(row, effectinf_t::zero_param_flag))
        value = 0.0;
    else if (has(row, effectinf_t::player_id_flag))
        value = player_id;
    else if (has(row, effectinf_t::player_param_flag))
        value = player_value(row, player_id);
    else if (has(row, effectinf_t::travel_param_flag))
        value = travel;
    return stored(value, has(row, effectinf_t::int_param1_flag));
}

SEffectParam effect_row_param2(const effectinf_t& row, std::int32_t player_id)
{
    double value = row.param2;
    if (has(row, effectinf_t::player_param2_flag)) {
        const std::int32_t id = player_value(row, player_id);
        value = id == 10 ? 20.0 : id == 20 ? 10.0 : 0.0;
    }
    return stored(value, has(row, effectinf_t::int_param2_flag));
}

} // namespace orvane::Interface
