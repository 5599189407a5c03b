#include "scene/collision/collision.h"
#include "scene/collision/collision_log.h"

#include "scene/collision/collision_walk.h"

namespace orvane::scene {
namespace {

constexpr const char* create_point_info = "CreatePointInfo: ";

void log_point_info(const char* what)
{
    log_collision(create_point_info, what);
}

D3DXVECTOR3 horizontal_unit(D3DXVECTOR3 v)
{
    v.y = 0.0f;
    D3DXVec3Normalize(&v, &v);
    return v;
}

// The point's incoming edge is the outgoing edge of the point before it. The corner value is
// negative at an outward corner, above 0 at an inner one; edges running straight back on
// themselves count by their normals.
void link_incoming(collision_outline_point_t& point, const collision_outline_point_t& before, std::uint16_t previous)
{
    point.incoming_angle = before.outgoing_angle;
    point.incoming_normal = before.outgoing_normal;
    point.incoming_direction = horizontal_unit(-before.outgoing_direction);
    point.previous = previous;
    point.corner_value = D3DXVec3Dot(&point.outgoing_normal, &point.incoming_direction);
    if (point.corner_value == 0.0f) {
        const float across = D3DXVec3Dot(&point.outgoing_normal, &point.incoming_normal);
        if (across < 0.0f)
            point.corner_value = across;
    }
}

} // namespace

std::pair<int, int> CCollision::next_open_edge(int face, int excluded_edge, int vertex) const
{
    const std::size_t faces = face_count();
    if (face < 0 || std::size_t(face) >= faces)
        return {-1, -1};
    const int first = face;
    // A well-formed surface comes back to the first face at the latest after visiting each face
    // once; a damaged adjacency could circle elsewhere, so the walk is bounded.
    for (std::size_t steps = 0; steps <= faces; ++steps) {
        int edge = -1;
        for (int k = 0; k < 3 && edge < 0; ++k)
            if (k != excluded_edge && (corner(face, k) == vertex || corner(face, (k + 1) % 3) == vertex))
                edge = k;
        if (edge < 0)
            return {-1, -1};
        if (is_open(face, edge))
            return {face, edge};
        const int neighbour = static_cast<int>(adjacency_[std::size_t(face) * 3 + edge]);
        int back = -1;
        for (int k = 0; k < 3 && back < 0; ++k)
            if (adjacency_[std::size_t(neighbour) * 3 + k] == std::uint32_t(face))
                back = k;
        if (back < 0 || neighbour == first)
            return {-1, -1};
        face = neighbour;
        excluded_edge = back;
    }
    return {-1, -1};
}

void CCollision::fill_outgoing(std::uint16_t vertex, std::uint32_t face, int edge)
{
    collision_outline_point_t& point = outline_[vertex];
    const std::uint16_t far = corner(face, (edge + 1) % 3) == vertex ? corner(face, edge) : corner(face, (edge + 1) % 3);
    point.face = face;
    point.edge = static_cast<std::uint32_t>(edge);
    point.outgoing_normal = face_frames_[face].edge_normals[edge];
    point.outgoing_angle = static_cast<float>(walk_angle(point.outgoing_normal));
    point.outgoing_direction = horizontal_unit(positions_[far] - positions_[vertex]);
    point.next = far;
}

bool CCollision::CreatePointInfo()
{
    const std::size_t faces = face_count();
    if (positions_.empty() || indices_.empty() || adjacency_.size() != faces * 3 || face_frames_.size() != faces) {
        log_point_info("error.");
        return false;
    }
    outline_.assign(positions_.size(), collision_outline_point_t{});
    marks_.assign(faces, 0);
    for (std::size_t f = 0; f < faces; ++f) {
        for (int k = 0; k < 3; ++k) {
            if (!is_open(f, k) || edge_marked(f, k))
                continue;
            mark_edge(f, k);
            const std::uint16_t start = corner(f, k);
            fill_outgoing(start, static_cast<std::uint32_t>(f), k);
            outline_[start].previous = 0xFFFF;
            std::uint16_t last = start, end = outline_[start].next;
            std::pair<int, int> walked{static_cast<int>(f), k};
            bool ran_out = false;
            for (;;) {
                const std::pair<int, int> next = next_open_edge(walked.first, walked.second, end);
                if (next.first < 0) {
                    ran_out = true;
                    break;
                }
                if (edge_marked(next.first, next.second))
                    break;
                mark_edge(next.first, next.second);
                fill_outgoing(end, static_cast<std::uint32_t>(next.first), next.second);
                link_incoming(outline_[end], outline_[last], last);
                last = end;
                end = outline_[end].next;
                walked = next;
            }
            if (end != start)
                log_point_info("warning: The outline is not going around.");
            if (ran_out)
                log_point_info("warning: The outline has run out.");
            // Close the loop at its start from the last point.
            link_incoming(outline_[start], outline_[last], last);
        }
    }
    return true;
}

} // namespace orvane::scene
