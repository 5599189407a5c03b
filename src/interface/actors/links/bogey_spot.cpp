#include "interface/actors/links/bogey_spot.h"

#include "battle/stratum/grid_world.h"
#include "foundation/runtime/directions.h"
#include "foundation/runtime/numeric.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::Interface {

D3DXVECTOR3 spot_vector(const spot_t& spot)
{
    return orbit_point(spot.yaw, spot.pitch, spot.distance);
}

spot_t spot_of_vector(const D3DXVECTOR3& v)
{
    const float length = D3DXVec3Length(&v);
    const float pitch = length == 0.0f ? std::numbers::pi_v<float> / 2.0f : std::asin(-v.y / length);
    return {std::atan2(v.x, v.z), pitch, length};
}

spot_t bogey_spot(float yaw, bool left)
{
    return {yaw + (left ? bogey_left_angle : bogey_right_angle), 0.0f, bogey_distance};
}

namespace {

constexpr float approach_seconds = 0.1f;
constexpr float yaw_snap = 0.0017453292f; // 0.1 degree
constexpr float linear_snap = 0.001f;

float approach(float from, float difference, float to, float snap, float seconds)
{
    return std::fabs(difference) <= snap ? to : from + difference * seconds / approach_seconds;
}

} // namespace

spot_t approach_spot(const spot_t& current, const spot_t& desired, double seconds)
{
    constexpr float turn = 2.0f * std::numbers::pi_v<float>;
    const float dt = float(seconds);
    const float yaw_difference =
        wrap_to_period(desired.yaw - current.yaw + std::numbers::pi_v<float>, turn) - std::numbers::pi_v<float>;
    return {approach(current.yaw, yaw_difference, desired.yaw, yaw_snap, dt),
            approach(current.pitch, desired.pitch - current.pitch, desired.pitch, linear_snap, dt),
            approach(current.distance, desired.distance - current.distance, desired.distance, linear_snap, dt)};
}

stratum::grid_point follow_spot(stratum::cell_pos cell, std::int32_t direction)
{
    const float angle = direction >= 0 && direction < 8
                            ? float(direction) * 2.0f * std::numbers::pi_v<float> * 0.125f
                            : std::numeric_limits<float>::quiet_NaN();
    // World x runs with grid x and world z against grid y.
    const D3DXVECTOR3 offset = spot_vector(bogey_spot(angle, false)) / stratum::world_units_per_cell;
    const stratum::grid_point centre = stratum::cell_to_point(cell);
    return {centre.x + offset.x, centre.y - offset.z};
}

} // namespace orvane::Interface
