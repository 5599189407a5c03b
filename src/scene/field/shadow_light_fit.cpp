// Light space perspective shadow mapping: the focus body and the warped light camera.
#include "scene/field/shadow_light_fit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

namespace orvane::scene {

namespace {

// A face of the clipped body: each of the six cuts adds at most one corner to a face of four.
using polygon_t = point_list_t<32>;

// The faces of the body as it is cut: the frustum's six and at most one more for each cut.
using faces_t = fixed_list_t<polygon_t, 16>;

// A box side: points with sign x (coordinate - bound) <= 0 are kept.
struct side_t {
    int axis;
    float bound;
    float sign;
    float distance(const D3DXVECTOR3& p) const { return sign * ((&p.x)[axis] - bound); }
};

bool same_point(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    for (int axis = 0; axis < 3; ++axis) {
        const float x = (&a.x)[axis], y = (&b.x)[axis];
        const float tolerance = std::max(0.001f, 0.001f * std::max(std::fabs(x), std::fabs(y)));
        if (std::fabs(x - y) > tolerance)
            return false;
    }
    return true;
}

template <std::size_t N>
void add_point(point_list_t<N>& points, const D3DXVECTOR3& p)
{
    if (std::none_of(points.begin(), points.end(), [&](const D3DXVECTOR3& q) { return same_point(p, q); }))
        points.push_back(p);
}

// Cuts one face by the side; the points made on the side go to `cut`.
void clip_face(const polygon_t& face, const side_t& side, polygon_t& kept, polygon_t& cut)
{
    kept.clear();
    for (std::size_t i = 0; i < face.size(); ++i) {
        const D3DXVECTOR3& a = face[i];
        const D3DXVECTOR3& b = face[(i + 1) % face.size()];
        const float da = side.distance(a), db = side.distance(b);
        if (da <= 0)
            kept.push_back(a);
        if ((da <= 0 && db > 0) || (da > 0 && db <= 0)) {
            const D3DXVECTOR3 crossing = a + (b - a) * (da / (da - db));
            kept.push_back(crossing);
            add_point(cut, crossing);
        } else if (da == 0) {
            add_point(cut, a);
        }
    }
}

// Puts the points of a cut in order about their centre, within the side's plane: the face that
// closes the cut, when there are three or more.
void order_closing_face(polygon_t& points, const side_t& side)
{
    D3DXVECTOR3 centre(0, 0, 0);
    for (const D3DXVECTOR3& p : points)
        centre += p;
    centre = centre / float(points.size());
    const int u = (side.axis + 1) % 3, v = (side.axis + 2) % 3;
    std::sort(points.begin(), points.end(), [&](const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
        return std::atan2((&a.x)[v] - (&centre.x)[v], (&a.x)[u] - (&centre.x)[u]) <
               std::atan2((&b.x)[v] - (&centre.x)[v], (&b.x)[u] - (&centre.x)[u]);
    });
}

// Where the ray from `start` along `direction` leaves the box, when it is inside it.
bool exit_point(const D3DXVECTOR3& start, const D3DXVECTOR3& direction, const shadow_box_t& box, D3DXVECTOR3& out)
{
    float enter = -FLT_MAX, leave = FLT_MAX;
    for (int axis = 0; axis < 3; ++axis) {
        const float s = (&start.x)[axis], d = (&direction.x)[axis];
        const float low = (&box.minimum.x)[axis], high = (&box.maximum.x)[axis];
        if (d == 0) {
            if (s < low || s > high)
                return false;
            continue;
        }
        const float t0 = (low - s) / d, t1 = (high - s) / d;
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    if (enter > leave || leave < 0 || leave == FLT_MAX)
        return false;
    out = start + direction * leave;
    return true;
}

struct extent_t {
    D3DXVECTOR3 low{FLT_MAX, FLT_MAX, FLT_MAX};
    D3DXVECTOR3 high{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    void add(const D3DXVECTOR3& p)
    {
        for (int axis = 0; axis < 3; ++axis) {
            (&low.x)[axis] = std::min((&low.x)[axis], (&p.x)[axis]);
            (&high.x)[axis] = std::max((&high.x)[axis], (&p.x)[axis]);
        }
    }
};

// The orthographic projection around the points as `to_light` carries them; a flat extent is
// widened a little so the projection stays finite.
D3DXMATRIX orthographic_fit(std::span<const D3DXVECTOR3> points, const D3DXMATRIX& to_light)
{
    extent_t extent;
    for (const D3DXVECTOR3& p : points) {
        D3DXVECTOR3 q;
        D3DXVec3TransformCoord(&q, &p, &to_light);
        extent.add(q);
    }
    for (int axis = 0; axis < 3; ++axis)
        if (!((&extent.high.x)[axis] - (&extent.low.x)[axis] > 1e-4f)) {
            (&extent.low.x)[axis] -= 1e-3f;
            (&extent.high.x)[axis] += 1e-3f;
        }
    D3DXMATRIX projection;
    D3DXMatrixOrthoOffCenterLH(&projection, extent.low.x, extent.high.x, extent.low.y, extent.high.y, extent.low.z,
                               extent.high.z);
    return projection;
}

std::array<D3DXVECTOR3, 8> box_corners(const shadow_box_t& box)
{
    std::array<D3DXVECTOR3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = D3DXVECTOR3(i & 1 ? box.maximum.x : box.minimum.x, i & 2 ? box.maximum.y : box.minimum.y,
                                 i & 4 ? box.maximum.z : box.minimum.z);
    return corners;
}

// An up vector across the light when the view gives none.
D3DXVECTOR3 any_perpendicular(const D3DXVECTOR3& l)
{
    const D3DXVECTOR3 axis = std::fabs(l.y) < 0.9f ? D3DXVECTOR3(0, 1, 0) : D3DXVECTOR3(1, 0, 0);
    D3DXVECTOR3 side, up;
    D3DXVec3Cross(&side, &l, &axis);
    D3DXVec3Cross(&up, &side, &l);
    return *D3DXVec3Normalize(&up, &up);
}

D3DXMATRIX look_along(const D3DXVECTOR3& from, const D3DXVECTOR3& l, const D3DXVECTOR3& up)
{
    const D3DXVECTOR3 to = from + l;
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &from, &to, &up);
    return view;
}

} // namespace

focus_points_t ShadowFocusPoints(const D3DXMATRIX& view_projection, const shadow_box_t& box,
                                const D3DXVECTOR3& light_direction)
{
    focus_points_t points;
    D3DXMATRIX inverse;
    if (!D3DXMatrixInverse(&inverse, nullptr, &view_projection))
        return points;
    D3DXVECTOR3 c[8];
    for (int i = 0; i < 8; ++i) {
        const D3DXVECTOR3 corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : 0.0f);
        D3DXVec3TransformCoord(&c[i], &corner, &inverse);
    }
    static constexpr int frustum_faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    faces_t faces, kept;
    for (const auto& corners : frustum_faces) {
        polygon_t face;
        for (const int corner : corners)
            face.push_back(c[corner]);
        faces.push_back(face);
    }
    polygon_t part, cut;
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {-1.0f, 1.0f}) {
            const side_t side{axis, sign < 0 ? (&box.minimum.x)[axis] : (&box.maximum.x)[axis], sign};
            cut.clear();
            kept.clear();
            for (const polygon_t& face : faces)
                if (clip_face(face, side, part, cut); part.size() >= 3)
                    kept.push_back(part);
            if (cut.size() >= 3) {
                order_closing_face(cut, side);
                kept.push_back(cut);
            }
            std::swap(faces, kept);
        }
    for (const polygon_t& face : faces)
        for (const D3DXVECTOR3& p : face)
            add_point(points, p);
    D3DXVECTOR3 l;
    D3DXVec3Normalize(&l, &light_direction);
    const std::size_t body = points.size();
    for (std::size_t i = 0; i < body; ++i)
        if (D3DXVECTOR3 exit; exit_point(points[i], l, box, exit))
            add_point(points, exit);
    return points;
}

light_camera_t FitShadowLightCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at,
                                    const D3DXMATRIX& view_projection, const D3DXVECTOR3& light_direction,
                                    const shadow_box_t& box)
{
    const focus_points_t points = ShadowFocusPoints(view_projection, box, light_direction);
    D3DXVECTOR3 v = look_at - eye, l;
    D3DXVec3Normalize(&v, &v);
    D3DXVec3Normalize(&l, &light_direction);
    const float cos_gamma = D3DXVec3Dot(&v, &l);
    const float sin_gamma = std::sqrt(std::max(0.0f, 1 - cos_gamma * cos_gamma));

    light_camera_t camera;
    if (points.empty() || sin_gamma < 1e-3f) {
        camera.view = look_along(eye, l, any_perpendicular(l));
        camera.projection = orthographic_fit(box_corners(box), camera.view);
        return camera;
    }
    D3DXVECTOR3 up = v - l * cos_gamma;
    D3DXVec3Normalize(&up, &up);
    const D3DXMATRIX first_view = look_along(eye, l, up);
    float low_y = FLT_MAX, high_y = -FLT_MAX;
    for (const D3DXVECTOR3& p : points) {
        D3DXVECTOR3 q;
        D3DXVec3TransformCoord(&q, &p, &first_view);
        low_y = std::min(low_y, q.y);
        high_y = std::max(high_y, q.y);
    }
    const float d = std::fabs(high_y - low_y);
    constexpr float warp_near = 10;
    const float zn = warp_near / sin_gamma;
    const float n = (zn + std::sqrt((d * sin_gamma + zn) * zn)) / sin_gamma;
    const float f = n + d;

    const D3DXVECTOR3 origin = eye - up * (n - warp_near);
    camera.view = look_along(origin, l, up);
    D3DXMATRIX warp;
    D3DXMatrixIdentity(&warp);
    warp._22 = (f + n) / (f - n);
    warp._42 = -2 * f * n / (f - n);
    warp._24 = 1;
    warp._44 = 0;
    camera.projection = warp * orthographic_fit(points, camera.view * warp);
    return camera;
}

} // namespace orvane::scene
