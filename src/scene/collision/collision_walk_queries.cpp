#include "scene/collision/collision.h"
#include "scene/collision/collision_walk.h"
#include "scene/field/field_geometry.h"

#include <cfloat>
#include <cmath>

namespace orvane::scene {
namespace {


float horizontal_distance_squared(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

// Where the vertical line through the point meets the plane.
bool vertical_hit(const D3DXPLANE& plane, const D3DXVECTOR3& point, D3DXVECTOR3& out)
{
    const D3DXVECTOR3 above(point.x, point.y + 1.0f, point.z);
    return D3DXPlaneIntersectLine(&out, &plane, &point, &above) != nullptr;
}

// The point of the segment a-b nearest p (clamped to the segment), measured in 3D.
D3DXVECTOR3 nearest_on_segment(const D3DXVECTOR3& a, const D3DXVECTOR3& b, const D3DXVECTOR3& p)
{
    const D3DXVECTOR3 ab = b - a, ap = p - a;
    const float length_squared = D3DXVec3Dot(&ab, &ab);
    float t = length_squared > 0.0f ? D3DXVec3Dot(&ap, &ab) / length_squared : 0.0f;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return a + ab * t;
}

} // namespace

double walk_angle(const D3DXVECTOR3& v)
{
    double angle = std::atan2(double(v.z), double(v.x));
    while (angle < 0.0)
        angle += walk_full_turn;
    return std::fmod(angle, walk_full_turn);
}

walk_query_t::walk_query_t(const SWalkState& from) : state(from)
{
    state.flags &= ~6;
}

void walk_query_t::set_target(const D3DXVECTOR3& to)
{
    radius_squared = state.radius * state.radius;
    half_height = state.height * 0.5f;
    target = to;
    delta = to - state.position;
    D3DXVec3Normalize(&direction, &delta);
    length_squared = D3DXVec3Dot(&delta, &delta);
    length = std::sqrt(length_squared);
    reach = std::sqrt(delta.x * delta.x + delta.z * delta.z) + state.radius + 1.0f;
}

template <class Enter, class Across>
void CCollision::walk_faces(int start, const walk_query_t& query, Enter enter, Across across)
{
    const std::size_t faces = face_count();
    if (start < 0 || std::size_t(start) >= faces)
        return;
    // An explicit stack in place of recursion: each entry is a face and the next edge to look
    // across, so the order is the recursive one while deep surfaces cannot exhaust the stack.
    struct visit_t {
        std::size_t face;
        int edge;
    };
    std::vector<visit_t> stack;
    const auto arrive = [&](std::size_t face) {
        if (visited(face))
            return;
        mark_visited(face);
        const float reach = face_radii_[face] + query.reach;
        if (horizontal_distance_squared(face_box_centres_[face], query.target) > reach * reach)
            return;
        enter(face);
        stack.push_back({face, 0});
    };
    arrive(std::size_t(start));
    while (!stack.empty()) {
        visit_t& top = stack.back();
        if (top.edge == 3) {
            stack.pop_back();
            continue;
        }
        const std::size_t face = top.face;
        const int edge = top.edge++;
        if (across(face, edge) && !is_open(face, edge))
            arrive(adjacency_[face * 3 + edge]);
    }
}

std::pair<int, D3DXVECTOR3> CCollision::FindFloorBelow(const D3DXVECTOR3& point) const
{
    int best = -1;
    float nearest = FLT_MAX;
    for (std::size_t f = 0; f < face_count(); ++f) {
        if (!is_floor(f) ||
            !IsPointInTriangleXZ(point, positions_[corner(f, 0)], positions_[corner(f, 1)], positions_[corner(f, 2)]))
            continue;
        D3DXVECTOR3 hit;
        if (!vertical_hit(face_planes_[f], point, hit))
            continue;
        const D3DXVECTOR3 gap = hit - point;
        const float distance = D3DXVec3Dot(&gap, &gap);
        if (distance < nearest) {
            nearest = distance;
            best = static_cast<int>(f);
        }
    }
    return {best, point};
}

std::pair<int, D3DXVECTOR3> CCollision::FindFloorBelow(const walk_query_t& query) const
{
    return FindFloorBelow(query.state.position);
}

std::pair<int, D3DXVECTOR3> CCollision::FindNearestOutlinePoint(const walk_query_t& query) const
{
    const D3DXVECTOR3& position = query.state.position;
    int best = -1;
    D3DXVECTOR3 best_point;
    float nearest = FLT_MAX;
    for (std::size_t f = 0; f < face_count(); ++f)
        for (int k = 0; k < 3; ++k) {
            if (!is_open(f, k))
                continue;
            const D3DXVECTOR3 inward = face_frames_[f].edge_normals[k] * query.state.radius;
            const D3DXVECTOR3 point = nearest_on_segment(positions_[corner(f, k)] + inward,
                                                         positions_[corner(f, (k + 1) % 3)] + inward, position);
            const D3DXVECTOR3 gap = point - position;
            const float distance = D3DXVec3Dot(&gap, &gap);
            if (distance < nearest) {
                nearest = distance;
                best = static_cast<int>(f);
                best_point = point;
            }
        }
    return {best, best_point};
}

std::pair<int, D3DXVECTOR3> CCollision::ResolvePosition(const walk_query_t& query) const
{
    const D3DXVECTOR3& position = query.state.position;
    const float radius = query.state.radius;
    const auto floor = FindFloorBelow(query);
    const auto outline = FindNearestOutlinePoint(query);
    std::pair<int, D3DXVECTOR3> chosen = outline;
    if (floor.first >= 0) {
        D3DXVECTOR3 hit = position;
        vertical_hit(face_planes_[floor.first], position, hit);
        const D3DXVECTOR3 to_floor = hit - position, to_outline = outline.second - position;
        if (outline.first < 0 || D3DXVec3Dot(&to_floor, &to_floor) < D3DXVec3Dot(&to_outline, &to_outline))
            chosen = floor;
    }
    if (chosen.first < 0)
        return {-1, position};
    const std::size_t face = std::size_t(chosen.first);
    D3DXVECTOR3& point = chosen.second;
    // A point nearer than the radius to an open edge of its face goes onto the edge's inward offset.
    const float reach = radius / face_frames_[face].normal.y;
    for (int k = 0; k < 3; ++k) {
        if (!is_open(face, k))
            continue;
        const D3DXVECTOR3 inward = face_frames_[face].edge_normals[k] * radius;
        D3DXVECTOR3 on_probe, on_edge;
        float s = 0.0f, t = 0.0f;
        ClosestPointsOnLines(&on_probe, &on_edge, &s, &t, point + inward, point, positions_[corner(face, k)] + inward,
                             positions_[corner(face, (k + 1) % 3)] + inward);
        const D3DXVECTOR3 gap = on_edge - on_probe;
        if (s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f && D3DXVec3Dot(&gap, &gap) <= reach * reach)
            point = on_edge;
    }
    // Round an outward corner the body stands too near.
    for (std::size_t v = 0; v < outline_.size(); ++v) {
        if (!(outline_[v].corner_value < 0.0f))
            continue;
        const D3DXVECTOR3 away = point - positions_[v];
        if (D3DXVec3Dot(&away, &away) < radius * radius) {
            D3DXVECTOR3 unit;
            D3DXVec3Normalize(&unit, &away);
            point = positions_[v] + unit * radius;
            break;
        }
    }
    return chosen;
}

void CCollision::begin_search()
{
    clear_marks();
    nearest_distance_ = FLT_MAX;
}

template <class Across>
void CCollision::walk_new_edges(int start, const walk_query_t& query, Across across)
{
    begin_search();
    walk_faces(start, query, [](std::size_t) {}, [&](std::size_t face, int edge) {
        if (edge_marked(face, edge))
            return false;
        mark_edge(face, edge);
        return across(face, edge);
    });
}

std::pair<int, D3DXVECTOR3> CCollision::search_floor(int start, const walk_query_t& query, bool inside_only)
{
    begin_search();
    std::pair<int, D3DXVECTOR3> best{-1, query.target};
    walk_faces(
        start, query,
        [&](std::size_t face) {
            if (!is_floor(face))
                return;
            if (inside_only && !IsPointInTriangleXZ(query.target, positions_[corner(face, 0)],
                                                    positions_[corner(face, 1)], positions_[corner(face, 2)]))
                return;
            D3DXVECTOR3 hit;
            if (!vertical_hit(face_planes_[face], query.target, hit))
                return;
            const D3DXVECTOR3 gap = hit - query.target;
            const float distance = D3DXVec3Dot(&gap, &gap);
            if (distance < nearest_distance_) {
                nearest_distance_ = distance;
                best = {static_cast<int>(face), hit};
            }
        },
        [](std::size_t, int) { return true; });
    return best;
}

std::pair<int, D3DXVECTOR3> CCollision::SearchFloorFrom(int start, const walk_query_t& query)
{
    return search_floor(start, query, true);
}

std::pair<int, D3DXVECTOR3> CCollision::SearchFloorNear(int start, const walk_query_t& query)
{
    return search_floor(start, query, false);
}

std::pair<int, int> CCollision::SearchWall(int start, const walk_query_t& query, const D3DXVECTOR3& line_start,
                                           const D3DXVECTOR3& direction)
{
    std::pair<int, int> wall{-1, -1};
    const float radius = query.state.radius;
    walk_new_edges(start, query, [&](std::size_t face, int edge) {
        if (!is_open(face, edge))
            return true;
        const D3DXVECTOR3& normal = face_frames_[face].edge_normals[edge];
        if (!(D3DXVec3Dot(&normal, &direction) < 0.0f))
            return false;
        const D3DXVECTOR3 inward(normal.x * radius, 0.0f, normal.z * radius);
        D3DXVECTOR3 on_move, on_edge;
        float s = 0.0f, t = 0.0f;
        ClosestPointsOnLines(&on_move, &on_edge, &s, &t, line_start, query.target,
                             positions_[corner(face, edge)] + inward,
                             positions_[corner(face, (edge + 1) % 3)] + inward);
        const D3DXVECTOR3 gap = on_edge - on_move;
        const float distance = D3DXVec3Dot(&gap, &gap);
        const float reach = radius / face_frames_[face].normal.y;
        if (s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f && distance <= reach * reach &&
            distance < nearest_distance_) {
            nearest_distance_ = distance;
            wall = {static_cast<int>(face), edge};
        }
        return false;
    });
    return wall;
}

std::pair<int, int> CCollision::SearchCorner(int start, const walk_query_t& query)
{
    std::pair<int, int> found{-1, -1};
    const D3DXVECTOR3& from = query.state.position;
    const D3DXVECTOR3 along = query.target - from;
    const float along_xz = along.x * along.x + along.z * along.z;
    walk_new_edges(start, query, [&](std::size_t face, int edge) {
        const std::uint16_t vertex = corner(face, edge);
        if (outline_[vertex].corner_value < 0.0f) {
            const D3DXVECTOR3& v = positions_[vertex];
            float t = along_xz > 0.0f ? ((v.x - from.x) * along.x + (v.z - from.z) * along.z) / along_xz : 0.0f;
            t = std::fmax(0.0f, std::fmin(1.0f, t));
            const D3DXVECTOR3 nearest = from + along * t;
            if (horizontal_distance_squared(nearest, v) < query.radius_squared) {
                const D3DXVECTOR3 gap = nearest - v;
                const float distance = D3DXVec3Dot(&gap, &gap);
                if (distance < nearest_distance_) {
                    nearest_distance_ = distance;
                    found = {static_cast<int>(face), edge};
                }
            }
        }
        return true;
    });
    return found;
}

} // namespace orvane::scene
