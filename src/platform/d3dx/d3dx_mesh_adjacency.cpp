#include "platform/d3dx/d3dx_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>

namespace orvane::platform::d3dx {
namespace {

// For each vertex the lowest-numbered vertex at the same point (within epsilon on every axis).
std::vector<DWORD> point_representatives(const std::vector<D3DXVECTOR3>& positions, float epsilon)
{
    std::vector<DWORD> order(positions.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](DWORD a, DWORD b) {
        const D3DXVECTOR3 &p = positions[a], &q = positions[b];
        if (p.x != q.x)
            return p.x < q.x;
        if (p.y != q.y)
            return p.y < q.y;
        return p.z < q.z;
    });
    std::vector<DWORD> representative(positions.size());
    std::iota(representative.begin(), representative.end(), 0u);
    if (epsilon == 0.0f) {
        // Equal points sit next to each other in the order, lowest number first.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const D3DXVECTOR3 &p = positions[order[i]], &q = positions[order[i - 1]];
            if (p.x == q.x && p.y == q.y && p.z == q.z)
                representative[order[i]] = representative[order[i - 1]];
        }
        return representative;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const D3DXVECTOR3& p = positions[order[i]];
        // Earlier vertices in x order that are close enough on x; the first within reach on
        // every axis (and so its whole group) gives the representative.
        for (std::size_t j = i; j-- > 0;) {
            const D3DXVECTOR3& q = positions[order[j]];
            if (p.x - q.x > epsilon)
                break;
            if (std::fabs(p.y - q.y) <= epsilon && std::fabs(p.z - q.z) <= epsilon)
                representative[order[i]] = std::min(representative[order[i]], representative[order[j]]);
        }
    }
    // A group's members may have been joined through a later, lower-numbered member: settle.
    for (DWORD& r : representative)
        while (representative[r] != r)
            r = representative[r];
    return representative;
}

} // namespace
} // namespace orvane::platform::d3dx

HRESULT ID3DXMesh::GenerateAdjacency(FLOAT epsilon, DWORD* adjacency) const
{
    namespace d3dx = orvane::platform::d3dx;
    const int position = d3dx::element_offset(elements_, D3DDECLUSAGE_POSITION, 0);
    if (!adjacency || !(epsilon >= 0.0f) || position < 0)
        return D3DERR_INVALIDCALL;
    std::vector<D3DXVECTOR3> positions(vertices_);
    for (DWORD v = 0; v < vertices_; ++v)
        std::memcpy(&positions[v], vertex_data() + std::size_t(v) * stride_ + position, 12);
    const std::vector<DWORD> representative = d3dx::point_representatives(positions, epsilon);

    const bool wide = (options_ & D3DXMESH_32BIT) != 0;
    const auto index = [&](std::size_t at) -> DWORD {
        if (wide)
            return reinterpret_cast<const DWORD*>(index_data())[at];
        return reinterpret_cast<const WORD*>(index_data())[at];
    };
    // Edges keyed by their two points (lower first), with the face-corner slot they came from.
    struct edge_t {
        DWORD low, high, slot;
    };
    std::vector<edge_t> edges;
    edges.reserve(std::size_t(faces_) * 3);
    for (std::size_t slot = 0; slot < std::size_t(faces_) * 3; ++slot) {
        const std::size_t face = slot / 3, corner = slot % 3;
        const DWORD a = index(face * 3 + corner), b = index(face * 3 + (corner + 1) % 3);
        if (a >= vertices_ || b >= vertices_)
            continue;
        const DWORD pa = representative[a], pb = representative[b];
        if (pa != pb)
            edges.push_back({std::min(pa, pb), std::max(pa, pb), static_cast<DWORD>(slot)});
    }
    std::sort(edges.begin(), edges.end(), [](const edge_t& x, const edge_t& y) {
        return std::tie(x.low, x.high, x.slot) < std::tie(y.low, y.high, y.slot);
    });
    std::fill(adjacency, adjacency + std::size_t(faces_) * 3, 0xFFFFFFFF);
    for (std::size_t begin = 0; begin < edges.size();) {
        std::size_t end = begin + 1;
        while (end < edges.size() && edges[end].low == edges[begin].low && edges[end].high == edges[begin].high)
            ++end;
        for (std::size_t i = begin; i < end; ++i) {
            if (adjacency[edges[i].slot] != 0xFFFFFFFF)
                continue;
            for (std::size_t j = i + 1; j < end; ++j) {
                const DWORD face_i = edges[i].slot / 3, face_j = edges[j].slot / 3;
                if (face_j != face_i && adjacency[edges[j].slot] == 0xFFFFFFFF) {
                    adjacency[edges[i].slot] = face_j;
                    adjacency[edges[j].slot] = face_i;
                    break;
                }
            }
        }
        begin = end;
    }
    return S_OK;
}
