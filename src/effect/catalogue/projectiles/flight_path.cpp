#include "effect/catalogue/projectiles/flight_path.h"

#include "foundation/runtime/directions.h"

#include <numbers>

namespace efEffect {
namespace {

// How far ahead on the same half the direction of flight is taken.
constexpr float direction_lookahead = 0.1f;

struct half_t {
    D3DXVECTOR3 from, control, to;
    float u;

    D3DXVECTOR3 at(float v) const { return from + (control - from) * (2.0f * v) + (from - control * 2.0f + to) * (v * v); }
};

half_t half_of(const flight_path_t& path, float t)
{
    const D3DXVECTOR3 quarter = (path.end - path.start) * 0.25f;
    if (t < 0.5f)
        return {path.start, path.apex - quarter, path.apex, 2.0f * t};
    return {path.apex, path.apex + quarter, path.end, 2.0f * t - 1.0f};
}

D3DXMATRIX turn_along(const D3DXVECTOR3& flight, bool yAlongFlight)
{
    if (yAlongFlight)
        return up_turned_onto(flight);
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXMATRIX turn;
    const D3DXVECTOR3 forward(0, 0, 1);
    D3DXVECTOR3 level;
    orvane::orthonormalize(&level, &flight, &up);
    orvane::rotation_between(&turn, &forward, &up, &flight, &level);
    return turn;
}

} // namespace

D3DXMATRIX up_turned_onto(const D3DXVECTOR3& direction)
{
    D3DXVECTOR3 axis;
    float angle = 0;
    orvane::axis_angle_between(D3DXVECTOR3(0, 1, 0), direction, axis, angle);
    D3DXMATRIX turn;
    D3DXMatrixRotationAxis(&turn, &axis, angle);
    return turn;
}

D3DXVECTOR3 flight_path_t::point(float t) const
{
    const half_t half = half_of(*this, t);
    return half.at(half.u);
}

D3DXVECTOR3 flight_path_t::direction(float t) const
{
    const half_t half = half_of(*this, t);
    const D3DXVECTOR3 step = half.at(half.u + direction_lookahead) - half.at(half.u);
    const float length = D3DXVec3Length(&step);
    return length > 0.0f ? step / length : D3DXVECTOR3(0, 0, 0);
}

D3DXMATRIX flight_matrix(const flight_path_t& path, const flight_pose_t& pose, float t)
{
    D3DXMATRIX nose, scale, spin, place;
    D3DXMatrixTranslation(&nose, 0.0f, (1.0f - 0.8f * t) * pose.noseOffset, 0.0f);
    D3DXMatrixScaling(&scale, pose.scale, pose.scale, pose.scale);
    D3DXMatrixRotationY(&spin, float(pose.halfTurns) * std::numbers::pi_v<float> * t);
    const D3DXVECTOR3 at = path.point(t);
    D3DXMatrixTranslation(&place, at.x, at.y, at.z);
    return nose * scale * spin * turn_along(path.direction(t), pose.yAlongFlight) * place;
}

} // namespace efEffect
