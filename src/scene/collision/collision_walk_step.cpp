#include "scene/collision/collision.h"
#include "scene/collision/collision_walk.h"
#include "scene/field/field_geometry.h"

#include <cmath>
#include <numbers>

namespace orvane::scene {
namespace {

// How far a body stopped in an inner corner is pushed along the edge it was following.
constexpr float corner_push = 0.17f;

D3DXVECTOR3 horizontal_offset(const D3DXVECTOR3& normal, float radius)
{
    return D3DXVECTOR3(normal.x * radius, 0.0f, normal.z * radius);
}

// The angle between two directions the short way round, in [0, pi].
double angular_gap(double a, double b)
{
    const double gap = std::fmod(std::fabs(a - b), walk_full_turn);
    return gap > std::numbers::pi ? walk_full_turn - gap : gap;
}

// The point of the line through `origin` along `along` nearest `point` in x-z, the height
// following the line.
D3DXVECTOR3 project_on_line_xz(const D3DXVECTOR3& origin, const D3DXVECTOR3& along, const D3DXVECTOR3& point)
{
    const float length_squared = along.x * along.x + along.z * along.z;
    const float u =
        length_squared > 0.0f ? ((point.x - origin.x) * along.x + (point.z - origin.z) * along.z) / length_squared : 0.0f;
    return origin + along * u;
}

} // namespace

D3DXVECTOR3 CCollision::slide_along_wall(walk_query_t& query, int face, int edge) const
{
    const float radius = query.state.radius;
    const D3DXVECTOR3 inward = horizontal_offset(face_frames_[face].edge_normals[edge], radius);
    const std::uint16_t ends[2] = {corner(face, edge), corner(face, (edge + 1) % 3)};
    const D3DXVECTOR3 a = positions_[ends[0]] + inward, b = positions_[ends[1]] + inward;
    const D3DXVECTOR3 ab = b - a;
    const float ab_squared = ab.x * ab.x + ab.z * ab.z;
    const float u = ab_squared > 0.0f
                        ? ((query.target.x - a.x) * ab.x + (query.target.z - a.z) * ab.z) / ab_squared
                        : 0.0f;
    const D3DXVECTOR3 on_wall = a + ab * u;
    query.state.position = on_wall;
    for (int end = 0; end < 2; ++end) {
        const std::uint16_t vertex = ends[end];
        const std::pair<int, int> next = next_open_edge(face, edge, vertex);
        if (next.first < 0 || !(outline_[vertex].corner_value > 0.001f))
            continue;
        const D3DXVECTOR3 other = horizontal_offset(face_frames_[next.first].edge_normals[next.second], radius);
        D3DXVECTOR3 on_ab, on_other;
        float s = 0.0f;
        ClosestPointsOnLines(&on_ab, &on_other, &s, nullptr, a, b, positions_[corner(next.first, next.second)] + other,
                             positions_[corner(next.first, (next.second + 1) % 3)] + other);
        if (end == 0 ? !(s > u) : !(s < u))
            continue;
        // In the inner corner: between the two offset walls, then on along the edge followed.
        D3DXVECTOR3 point((on_ab.x + on_other.x) * 0.5f, on_ab.y, (on_ab.z + on_other.z) * 0.5f);
        const collision_outline_point_t& at = outline_[vertex];
        if (D3DXVec3Dot(&query.direction, &at.incoming_direction) >= 0.0f)
            point += at.incoming_direction * corner_push;
        else if (D3DXVec3Dot(&query.direction, &at.outgoing_direction) >= 0.0f)
            point += at.outgoing_direction * corner_push;
        return point;
    }
    return on_wall;
}

D3DXVECTOR3 CCollision::roll_round_corner(walk_query_t& query, int face, int corner_number) const
{
    const float radius = query.state.radius;
    const std::uint16_t vertex = corner(face, corner_number);
    const D3DXVECTOR3& v = positions_[vertex];
    const collision_outline_point_t& at = outline_[vertex];
    D3DXVECTOR3 toward;
    const D3DXVECTOR3 to_target = query.target - v;
    D3DXVec3Normalize(&toward, &to_target);
    double a = walk_angle(toward);
    const double incoming = at.incoming_angle;
    double outgoing = at.outgoing_angle;
    if (incoming > outgoing) {
        if (outgoing > a)
            a += walk_full_turn;
        outgoing += walk_full_turn;
    }
    if (a < incoming || a > outgoing) {
        const double to_incoming = angular_gap(a, incoming), to_outgoing = angular_gap(a, outgoing);
        if (to_incoming < to_outgoing) {
            if (std::fabs(incoming - a) > std::fabs(outgoing - a))
                a -= walk_full_turn;
        } else if (std::fabs(outgoing - a) > std::fabs(incoming - a)) {
            a += walk_full_turn;
        }
    }
    const double clamped = std::fmax(incoming, std::fmin(outgoing, a));
    const double t = outgoing != incoming ? (a - incoming) / (outgoing - incoming) : 0.0;
    const D3DXVECTOR3 on_circle(v.x + radius * float(std::cos(clamped)), v.y, v.z + radius * float(std::sin(clamped)));
    query.state.position = on_circle;
    const bool onto_incoming = t < 0.0 && D3DXVec3Dot(&query.direction, &at.incoming_direction) >= 0.0f;
    const bool onto_outgoing = !onto_incoming && t > 1.0 && D3DXVec3Dot(&query.direction, &at.outgoing_direction) >= 0.0f;
    if (!onto_incoming && !onto_outgoing)
        return on_circle;
    // Past the corner: the rest of the way along the edge the movement now follows.
    const D3DXVECTOR3& along = onto_incoming ? at.incoming_direction : at.outgoing_direction;
    const D3DXVECTOR3& normal = onto_incoming ? at.incoming_normal : at.outgoing_normal;
    const float dx = query.target.x - on_circle.x, dz = query.target.z - on_circle.z;
    const D3DXVECTOR3 ahead = on_circle + along * std::sqrt(dx * dx + dz * dz);
    return project_on_line_xz(v + normal * radius, along, ahead);
}

int CCollision::resolved_step(SWalkState& state, const D3DXVECTOR3& displacement)
{
    walk_query_t query(state);
    query.state.faces[4] = query.state.faces[5] = -1;
    int& current = query.state.faces[0];
    if (current < 0 || std::size_t(current) >= face_count()) {
        const auto below = FindFloorBelow(query.state.position);
        if (below.first < 0)
            return -1;
        current = below.first;
        query.state.position = face_centroids_[current];
    }
    query.set_target(query.state.position + displacement);
    const D3DXVECTOR3 heading(query.delta.x, 0.0f, query.delta.z);
    std::pair<int, D3DXVECTOR3> found{current, query.target};
    const auto wall = SearchWall(current, query, query.state.position - query.direction * query.state.radius, heading);
    if (wall.first >= 0) {
        query.state.faces[4] = wall.first;
        query.state.faces[5] = wall.second;
        query.set_target(slide_along_wall(query, wall.first, wall.second));
        found = SearchFloorNear(current, query);
    } else if (const auto corner_found = SearchCorner(current, query); corner_found.first >= 0) {
        query.set_target(roll_round_corner(query, corner_found.first, corner_found.second));
        found = SearchFloorNear(current, query);
    }
    int face = found.first;
    D3DXVECTOR3 point = query.target;
    if (face >= 0) {
        const auto inside = SearchFloorFrom(face, query);
        if (inside.first < 0) {
            const auto near = SearchFloorNear(face, query);
            face = near.first;
            point = near.second;
        } else if (face_frames_[inside.first].normal.y > collision_floor_threshold) {
            face = inside.first;
            point = inside.second;
        } else {
            face = -1;
        }
    }
    query.state.faces[0] = face;
    query.state.position = point;
    query.state.ground_point = point;
    state = query.state;
    return face;
}

int CCollision::Place(SWalkState* state, const D3DXVECTOR3* position)
{
    if (!state || !position)
        return -1;
    SWalkState moved = *state;
    moved.position = *position;
    walk_query_t query(moved);
    const auto resolved = ResolvePosition(query);
    if (resolved.first < 0 || std::size_t(resolved.first) >= face_count())
        return -1;
    query.set_target(resolved.second);
    const auto inside = SearchFloorFrom(resolved.first, query);
    query.state.position = inside.first >= 0 ? resolved.second : face_centroids_[resolved.first];
    query.state.faces[0] = inside.first >= 0 ? inside.first : resolved.first;
    SWalkState placed = query.state;
    const int face = resolved_step(placed, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    if (face < 0)
        return -1;
    *state = placed;
    return face;
}

walk_step_plan_t plan_walk_steps(float length, float radius)
{
    const float step = 0.9f * radius;
    // A body without a radius has no step length: it moves in one step.
    if (step >= length || !(step > 0.0f))
        return {0, length, length};
    const float remainder = std::fmod(length, step);
    return {static_cast<int>((length - remainder) / step), step, remainder};
}

void CCollision::Move(SWalkState* state, const D3DXVECTOR3* displacement)
{
    if (!state || !displacement)
        return;
    const float length = D3DXVec3Length(displacement);
    const walk_step_plan_t plan = plan_walk_steps(length, state->radius);
    if (plan.steps == 0) {
        resolved_step(*state, *displacement);
        return;
    }
    const D3DXVECTOR3 direction = *displacement / length;
    for (int i = 0; i < plan.steps; ++i)
        resolved_step(*state, direction * plan.step);
    resolved_step(*state, direction * plan.remainder);
}

} // namespace orvane::scene
