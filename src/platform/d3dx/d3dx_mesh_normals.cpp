#include "platform/d3dx/d3dx_mesh_normals.h"

#include "platform/d3dx/d3dx_math.h"
#include "platform/d3dx/texture_from_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

using orvane::platform::d3dx::element_offset;

// The vertices and faces of a mesh, read through its buffers.
class face_walk_t {
public:
    explicit face_walk_t(ID3DXMesh* mesh) : mesh_(mesh), stride_(mesh->GetNumBytesPerVertex())
    {
        void* indices = nullptr;
        if (FAILED(mesh->LockVertexBuffer(0, &vertices_)))
            return;
        if (FAILED(mesh->LockIndexBuffer(D3DLOCK_READONLY, &indices))) {
            mesh->UnlockVertexBuffer();
            vertices_ = nullptr;
            return;
        }
        const bool wide = (mesh->GetOptions() & D3DXMESH_32BIT) != 0;
        faces_.reserve(mesh->GetNumFaces());
        for (DWORD f = 0; f < mesh->GetNumFaces(); ++f) {
            std::array<DWORD, 3> face{};
            bool inside = true;
            for (std::size_t k = 0; k < 3; ++k) {
                face[k] = wide ? static_cast<const DWORD*>(indices)[f * 3 + k]
                               : static_cast<const WORD*>(indices)[f * 3 + k];
                inside = inside && face[k] < mesh->GetNumVertices();
            }
            // A face naming a vertex the mesh lacks adds nothing.
            if (inside)
                faces_.push_back(face);
        }
        mesh->UnlockIndexBuffer();
    }
    ~face_walk_t()
    {
        if (vertices_)
            mesh_->UnlockVertexBuffer();
    }
    face_walk_t(const face_walk_t&) = delete;
    face_walk_t& operator=(const face_walk_t&) = delete;

    bool locked() const { return vertices_ != nullptr; }
    const std::vector<std::array<DWORD, 3>>& faces() const { return faces_; }
    DWORD vertex_count() const { return mesh_->GetNumVertices(); }

    template <std::size_t N>
    std::array<float, N> read(DWORD vertex, int offset) const
    {
        std::array<float, N> values;
        std::memcpy(values.data(), at(vertex, offset), sizeof values);
        return values;
    }
    D3DXVECTOR3 vector(DWORD vertex, int offset) const
    {
        const auto v = read<3>(vertex, offset);
        return {v[0], v[1], v[2]};
    }
    void write(DWORD vertex, int offset, const D3DXVECTOR3& value)
    {
        std::memcpy(static_cast<std::byte*>(vertices_) + std::size_t(vertex) * stride_ + std::size_t(offset), &value,
                    sizeof(D3DVECTOR));
    }

private:
    const std::byte* at(DWORD vertex, int offset) const
    {
        return static_cast<const std::byte*>(vertices_) + std::size_t(vertex) * stride_ + std::size_t(offset);
    }

    ID3DXMesh* mesh_;
    DWORD stride_;
    void* vertices_ = nullptr;
    std::vector<std::array<DWORD, 3>> faces_;
};

// The offset of an element of that usage and index whose type holds at least `floats` floats.
std::optional<int> float_element(ID3DXMesh* mesh, BYTE usage, DWORD usage_index, int floats)
{
    if (usage_index > 0xFF)
        return std::nullopt;
    for (const D3DVERTEXELEMENT9& element : mesh->elements()) {
        if (element.Stream != 0 || element.Usage != usage || element.UsageIndex != usage_index)
            continue;
        const int held = element.Type <= D3DDECLTYPE_FLOAT4 ? int(element.Type) + 1 : 0;
        if (held >= floats)
            return element.Offset;
        return std::nullopt;
    }
    return std::nullopt;
}

// The angle of the triangle at `corner` between the edges to `a` and `b`.
float corner_angle(const D3DXVECTOR3& corner, const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 to_a = a - corner, to_b = b - corner;
    D3DXVec3Normalize(&to_a, &to_a);
    D3DXVec3Normalize(&to_b, &to_b);
    return std::acos(std::clamp(D3DXVec3Dot(&to_a, &to_b), -1.0f, 1.0f));
}

// Adds `value` to each corner of the face, weighted by the face's angle there.
void add_by_angle(std::vector<D3DXVECTOR3>& sums, const std::array<DWORD, 3>& face,
                  const std::array<D3DXVECTOR3, 3>& corners, const D3DXVECTOR3& value)
{
    for (std::size_t k = 0; k < 3; ++k)
        sums[face[k]] += value * corner_angle(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]);
}

std::array<D3DXVECTOR3, 3> face_corners(const face_walk_t& walk, const std::array<DWORD, 3>& face, int position)
{
    return {walk.vector(face[0], position), walk.vector(face[1], position), walk.vector(face[2], position)};
}

// Clockwise faces are the front faces of a left-handed scene.
std::vector<D3DXVECTOR3> angle_weighted_normals(const face_walk_t& walk, int position)
{
    std::vector<D3DXVECTOR3> normals(walk.vertex_count(), D3DXVECTOR3(0, 0, 0));
    for (const auto& face : walk.faces()) {
        const auto corners = face_corners(walk, face, position);
        const D3DXVECTOR3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
        D3DXVECTOR3 normal;
        D3DXVec3Cross(&normal, &edge1, &edge2);
        if (D3DXVec3LengthSq(&normal) <= 0)
            continue;
        D3DXVec3Normalize(&normal, &normal);
        add_by_angle(normals, face, corners, normal);
    }
    for (D3DXVECTOR3& normal : normals)
        if (D3DXVec3LengthSq(&normal) > 0)
            D3DXVec3Normalize(&normal, &normal);
    return normals;
}

// The difference of two coordinates, the short way round when they wrap.
float coordinate_step(float from, float to, bool wrap)
{
    const float step = to - from;
    return wrap ? step - std::floor(step + 0.5f) : step;
}

} // namespace

HRESULT D3DXComputeNormals(ID3DXMesh* mesh, const DWORD*)
{
    if (!mesh)
        return D3DERR_INVALIDCALL;
    const auto position = float_element(mesh, D3DDECLUSAGE_POSITION, 0, 3);
    const auto normal = float_element(mesh, D3DDECLUSAGE_NORMAL, 0, 3);
    if (!position || !normal)
        return D3DERR_INVALIDCALL;
    face_walk_t walk(mesh);
    if (!walk.locked())
        return D3DERR_INVALIDCALL;
    const std::vector<D3DXVECTOR3> normals = angle_weighted_normals(walk, *position);
    for (DWORD v = 0; v < walk.vertex_count(); ++v)
        walk.write(v, *normal, normals[v]);
    return S_OK;
}

HRESULT D3DXComputeTangent(ID3DXMesh* mesh, DWORD texture_stage, DWORD tangent_index, DWORD binormal_index, DWORD wrap,
                           const DWORD*)
{
    if (!mesh)
        return D3DERR_INVALIDCALL;
    const auto position = float_element(mesh, D3DDECLUSAGE_POSITION, 0, 3);
    const auto coordinates = float_element(mesh, D3DDECLUSAGE_TEXCOORD, texture_stage, 2);
    const auto tangent_at =
        tangent_index == D3DX_DEFAULT ? std::nullopt : float_element(mesh, D3DDECLUSAGE_TANGENT, tangent_index, 3);
    const auto binormal_at =
        binormal_index == D3DX_DEFAULT ? std::nullopt : float_element(mesh, D3DDECLUSAGE_BINORMAL, binormal_index, 3);
    if (!position || !coordinates || (!tangent_at && !binormal_at))
        return D3DERR_INVALIDCALL;
    face_walk_t walk(mesh);
    if (!walk.locked())
        return D3DERR_INVALIDCALL;

    const DWORD count = walk.vertex_count();
    std::vector<D3DXVECTOR3> normals;
    if (const auto normal = float_element(mesh, D3DDECLUSAGE_NORMAL, 0, 3)) {
        normals.reserve(count);
        for (DWORD v = 0; v < count; ++v)
            normals.push_back(walk.vector(v, *normal));
    } else {
        normals = angle_weighted_normals(walk, *position);
    }

    std::vector<D3DXVECTOR3> u_sums(count, D3DXVECTOR3(0, 0, 0)), v_sums(count, D3DXVECTOR3(0, 0, 0));
    for (const auto& face : walk.faces()) {
        const auto corners = face_corners(walk, face, *position);
        const auto uv0 = walk.read<2>(face[0], *coordinates), uv1 = walk.read<2>(face[1], *coordinates),
                   uv2 = walk.read<2>(face[2], *coordinates);
        // A face that wrapping folds flat (one spanning the whole texture) keeps its coordinates.
        float du1 = 0, dv1 = 0, du2 = 0, dv2 = 0, area = 0;
        for (const bool wrapped : {wrap != 0, false}) {
            du1 = coordinate_step(uv0[0], uv1[0], wrapped);
            dv1 = coordinate_step(uv0[1], uv1[1], wrapped);
            du2 = coordinate_step(uv0[0], uv2[0], wrapped);
            dv2 = coordinate_step(uv0[1], uv2[1], wrapped);
            area = du1 * dv2 - du2 * dv1;
            if (area != 0)
                break;
        }
        if (area == 0)
            continue;
        const D3DXVECTOR3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
        D3DXVECTOR3 u_direction = (edge1 * dv2 - edge2 * dv1) / area;
        D3DXVECTOR3 v_direction = (edge2 * du1 - edge1 * du2) / area;
        D3DXVec3Normalize(&u_direction, &u_direction);
        D3DXVec3Normalize(&v_direction, &v_direction);
        add_by_angle(u_sums, face, corners, u_direction);
        add_by_angle(v_sums, face, corners, v_direction);
    }

    for (DWORD v = 0; v < count; ++v) {
        const D3DXVECTOR3& n = normals[v];
        D3DXVECTOR3 tangent = u_sums[v] - n * D3DXVec3Dot(&n, &u_sums[v]);
        if (D3DXVec3LengthSq(&tangent) > 0)
            D3DXVec3Normalize(&tangent, &tangent);
        D3DXVECTOR3 binormal;
        D3DXVec3Cross(&binormal, &n, &tangent);
        if (D3DXVec3Dot(&binormal, &v_sums[v]) < 0)
            binormal = -binormal;
        if (tangent_at)
            walk.write(v, *tangent_at, tangent);
        if (binormal_at)
            walk.write(v, *binormal_at, binormal);
    }
    return S_OK;
}
