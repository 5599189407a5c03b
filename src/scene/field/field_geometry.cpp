// The field's geometry helpers.
#include "scene/field/field_geometry.h"

#include "device/d3d/app/d3d_app.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace orvane::scene {

int ScreenToRay(float x, float y, const RECT* rectangle, D3DXVECTOR3* origin, D3DXVECTOR3* direction)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !origin || !direction)
        return 0;
    const float width = rectangle ? float(rectangle->right - rectangle->left) : float(app->present_params.BackBufferWidth);
    const float height =
        rectangle ? float(rectangle->bottom - rectangle->top) : float(app->present_params.BackBufferHeight);
    const D3DXMATRIX world_view = app->world * app->view;
    D3DXMATRIX m;
    if (width <= 0 || height <= 0 || app->projection._11 == 0 || app->projection._22 == 0 ||
        !D3DXMatrixInverse(&m, nullptr, &world_view))
        return 0;
    const float nx = (2 * x / width - 1) / app->projection._11;
    const float ny = -(2 * y / height - 1) / app->projection._22;
    *direction = D3DXVECTOR3(nx * m._11 + ny * m._21 + m._31, nx * m._12 + ny * m._22 + m._32,
                             nx * m._13 + ny * m._23 + m._33);
    *origin = D3DXVECTOR3(m._41, m._42, m._43);
    return 1;
}

bool IsPointInTriangleXZ(const D3DXVECTOR3& p, const D3DXVECTOR3& a, const D3DXVECTOR3& b, const D3DXVECTOR3& c)
{
    const float d = (a.x - b.x) * (c.z - b.z) - (c.x - b.x) * (a.z - b.z);
    // A triangle without area holds no point.
    if (d == 0)
        return false;
    const float u = ((p.x - b.x) * (c.z - b.z) - (c.x - b.x) * (p.z - b.z)) / d;
    const float v = ((p.x - b.x) * (a.z - b.z) - (a.x - b.x) * (p.z - b.z)) / -d;
    return u >= 0 && v >= 0 && u + v <= 1;
}

int ClosestPointsOnLines(D3DXVECTOR3* on_first, D3DXVECTOR3* on_second, float* s, float* t, const D3DXVECTOR3& p1,
                         const D3DXVECTOR3& p2, const D3DXVECTOR3& q1, const D3DXVECTOR3& q2)
{
    const D3DXVECTOR3 u = q2 - q1, v = p2 - p1, w = p1 - q1;
    const float a = D3DXVec3Dot(&u, &u), m = D3DXVec3Dot(&v, &v), o = D3DXVec3Dot(&u, &v);
    const float uw = D3DXVec3Dot(&u, &w), vw = D3DXVec3Dot(&v, &w);
    const float r = a * m - o * o;
    const bool parallel = std::fabs(r) <= FLT_MIN;
    float first, second;
    if (parallel) {
        // The point of the first line nearest q1 and of the second nearest p1; a line of no
        // length stays at its start.
        first = m != 0 ? -vw / m : 0;
        second = a != 0 ? uw / a : 0;
    } else {
        first = (o * uw - a * vw) / r;
        second = (m * uw - o * vw) / r;
    }
    if (on_first)
        *on_first = p1 + v * first;
    if (on_second)
        *on_second = q1 + u * second;
    if (s)
        *s = first;
    if (t)
        *t = second;
    return parallel ? 0 : 1;
}

double YawOfVector(const D3DXVECTOR3& v)
{
    constexpr double turn = 2 * std::numbers::pi;
    double angle = std::atan2(double(v.z), double(v.x));
    if (angle < 0)
        angle += turn;
    return std::fmod(angle, turn);
}

} // namespace orvane::scene
