#include "foundation/runtime/directions.h"

#include <cmath>

namespace orvane {

namespace {

constexpr float parallel_limit = 1e-6f;
constexpr float pi = 3.14159265f;

// The turn from a to b about their common normal.
D3DXMATRIX step_rotation(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 axis;
    float angle = 0;
    axis_angle_between(a, b, axis, angle);
    D3DXMATRIX rotation;
    D3DXMatrixRotationAxis(&rotation, &axis, angle);
    return rotation;
}

} // namespace

void axis_angle_between(const D3DXVECTOR3& from, const D3DXVECTOR3& to, D3DXVECTOR3& axis, float& angle)
{
    D3DXVec3Cross(&axis, &from, &to);
    angle = 0;
    if (D3DXVec3Length(&axis) < parallel_limit) {
        D3DXVECTOR3 up(0, 1, 0), forward(0, 0, 1);
        D3DXVec3Cross(&axis, &up, &from);
        if (D3DXVec3Length(&axis) < parallel_limit)
            D3DXVec3Cross(&axis, &forward, &from);
    } else {
        angle = std::asin(D3DXVec3Length(&axis));
    }
    if (D3DXVec3Dot(&from, &to) < 0)
        angle = pi - angle;
}

D3DXMATRIX* rotation_between(D3DXMATRIX* out, const D3DXVECTOR3* from_first, const D3DXVECTOR3* from_second,
                             const D3DXVECTOR3* to_first, const D3DXVECTOR3* to_second)
{
    D3DXMATRIX first = step_rotation(*from_first, *to_first);
    D3DXVECTOR3 turned_second;
    D3DXVec3TransformNormal(&turned_second, from_second, &first);
    D3DXMATRIX second = step_rotation(turned_second, *to_second);
    D3DXMatrixMultiply(out, &first, &second);
    return out;
}

D3DXVECTOR3* orthonormalize(D3DXVECTOR3* out, const D3DXVECTOR3* n, const D3DXVECTOR3* v)
{
    D3DXVECTOR3 w = *v - *n * D3DXVec3Dot(v, n);
    if (D3DXVec3Length(&w) < parallel_limit) {
        w = D3DXVECTOR3(0, 1, 0) - *n * n->y;
        if (D3DXVec3Length(&w) < parallel_limit)
            w = D3DXVECTOR3(0, 0, 1) - *n * n->z;
    }
    *out = w / D3DXVec3Length(&w);
    return out;
}

D3DXVECTOR3 orbit_point(float yaw, float pitch, float distance)
{
    D3DXMATRIX m, step;
    D3DXMatrixIdentity(&m);
    if (distance != 0)
        D3DXMatrixTranslation(&m, 0, 0, distance);
    if (pitch != 0)
        m *= *D3DXMatrixRotationX(&step, pitch);
    if (yaw != 0)
        m *= *D3DXMatrixRotationY(&step, yaw);
    D3DXVECTOR3 origin, point;
    D3DXVec3TransformCoord(&point, &origin, &m);
    return point;
}

} // namespace orvane
