// Rays against the faces of one mesh subset.
#include "platform/d3dx/d3dx_mesh.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

struct face_hit_t {
    float u, v, distance;
};

// Moeller-Trumbore, both sides of the face; false when the ray misses or runs in its plane.
bool ray_meets_triangle(const D3DXVECTOR3& start, const D3DXVECTOR3& step, const D3DXVECTOR3& a,
                        const D3DXVECTOR3& b, const D3DXVECTOR3& c, face_hit_t& out)
{
    const D3DXVECTOR3 edge1 = b - a, edge2 = c - a;
    D3DXVECTOR3 p, q;
    D3DXVec3Cross(&p, &step, &edge2);
    const float determinant = D3DXVec3Dot(&edge1, &p);
    if (std::fabs(determinant) < FLT_MIN)
        return false;
    const float inverse = 1.0f / determinant;
    const D3DXVECTOR3 offset = start - a;
    const float u = D3DXVec3Dot(&offset, &p) * inverse;
    if (u < 0 || u > 1)
        return false;
    D3DXVec3Cross(&q, &offset, &edge1);
    const float v = D3DXVec3Dot(&step, &q) * inverse;
    if (v < 0 || u + v > 1)
        return false;
    const float distance = D3DXVec3Dot(&edge2, &q) * inverse;
    if (distance < 0)
        return false;
    out = {u, v, distance};
    return true;
}

} // namespace

HRESULT D3DXIntersectSubset(ID3DXMesh* mesh, DWORD attribute, const D3DXVECTOR3* position,
                            const D3DXVECTOR3* direction, BOOL* hit, DWORD* face, float* u, float* v, float* distance,
                            void** all_hits, DWORD* hit_count)
{
    if (!mesh || !position || !direction || !hit || all_hits)
        return D3DERR_INVALIDCALL;
    *hit = FALSE;
    if (hit_count)
        *hit_count = 0;
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    if (FAILED(mesh->GetDeclaration(declaration)))
        return D3DERR_INVALIDCALL;
    const int at = orvane::platform::d3dx::element_offset(
        orvane::platform::d3dx::declaration_elements(declaration), D3DDECLUSAGE_POSITION, 0);
    if (at < 0)
        return D3DERR_INVALIDCALL;
    void* vertex_data = nullptr;
    void* index_data = nullptr;
    DWORD* attributes = nullptr;
    if (FAILED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &vertex_data)))
        return D3DERR_INVALIDCALL;
    const bool wide = (mesh->GetOptions() & D3DXMESH_32BIT) != 0;
    HRESULT result = mesh->LockIndexBuffer(D3DLOCK_READONLY, &index_data);
    if (SUCCEEDED(result))
        result = mesh->LockAttributeBuffer(D3DLOCK_READONLY, &attributes);
    if (SUCCEEDED(result)) {
        const auto index = [&](DWORD i) -> DWORD {
            return wide ? static_cast<const std::uint32_t*>(index_data)[i] : static_cast<const std::uint16_t*>(index_data)[i];
        };
        const auto point = [&](DWORD vertex) {
            D3DXVECTOR3 p;
            std::memcpy(&p, static_cast<const std::byte*>(vertex_data) + std::size_t(vertex) * mesh->GetNumBytesPerVertex() + at,
                        sizeof(D3DVECTOR));
            return p;
        };
        face_hit_t nearest{0, 0, FLT_MAX};
        for (DWORD f = 0; f < mesh->GetNumFaces(); ++f) {
            const DWORD i0 = index(3 * f), i1 = index(3 * f + 1), i2 = index(3 * f + 2);
            const DWORD n = mesh->GetNumVertices();
            face_hit_t found;
            if (attributes[f] != attribute || i0 >= n || i1 >= n || i2 >= n ||
                !ray_meets_triangle(*position, *direction, point(i0), point(i1), point(i2), found) ||
                found.distance >= nearest.distance)
                continue;
            nearest = found;
            *hit = TRUE;
            if (face)
                *face = f;
        }
        if (*hit) {
            if (u)
                *u = nearest.u;
            if (v)
                *v = nearest.v;
            if (distance)
                *distance = nearest.distance;
            if (hit_count)
                *hit_count = 1;
        }
        mesh->UnlockAttributeBuffer();
    }
    if (index_data)
        mesh->UnlockIndexBuffer();
    mesh->UnlockVertexBuffer();
    return result;
}
