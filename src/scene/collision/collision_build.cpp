#include "scene/collision/collision.h"
#include "scene/collision/collision_log.h"

#include "foundation/log/error_text.h"
#include "platform/d3dx/d3dx_mesh_normals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvane::scene {
namespace {

constexpr const char* set_from_mesh = "SetCollisionFromMesh: ";

HRESULT fail(const char* where, const char* what, HRESULT result)
{
    log_collision(where, what);
    return result;
}

HRESULT fail(const char* where, HRESULT result)
{
    return fail(where, hresult_text(result), result);
}

// One FLOAT3 element of every vertex.
HRESULT copy_vectors(ID3DXMesh* mesh, BYTE usage, std::vector<D3DXVECTOR3>& out)
{
    const int offset = platform::d3dx::element_offset(mesh->elements(), usage, 0);
    if (offset < 0)
        return E_FAIL;
    void* vertices = nullptr;
    if (const HRESULT locked = mesh->LockVertexBuffer(D3DLOCK_READONLY, &vertices); FAILED(locked))
        return locked;
    const DWORD stride = mesh->GetNumBytesPerVertex();
    out.resize(mesh->GetNumVertices());
    for (std::size_t v = 0; v < out.size(); ++v)
        std::memcpy(&out[v], static_cast<const std::byte*>(vertices) + v * stride + offset, 12);
    return mesh->UnlockVertexBuffer();
}

} // namespace

void CCollision::clear_tables()
{
    attribute_ranges_.clear();
    materials_.clear();
    indices_.clear();
    adjacency_.clear();
    positions_.clear();
    normals_.clear();
    marks_.clear();
    face_centroids_.clear();
    face_box_centres_.clear();
    face_radii_.clear();
    face_frames_.clear();
    face_planes_.clear();
    outline_.clear();
    floor_faces_.clear();
    material_faces_.clear();
    face_materials_.clear();
}

HRESULT CCollision::SetCollisionFromMesh(ID3DXMesh* mesh, ID3DXBuffer*, const D3DXMATERIAL* records,
                                         std::uint32_t count)
{
    clear_tables();
    if (!mesh)
        return fail(set_from_mesh, "invalid mesh-data.", E_FAIL);
    const DWORD vertex_count = mesh->GetNumVertices(), face_count = mesh->GetNumFaces();
    DWORD ranges = 0;
    mesh->GetAttributeTable(nullptr, &ranges);
    attribute_ranges_.resize(ranges);
    mesh->GetAttributeTable(attribute_ranges_.data(), &ranges);
    // The outline and the queries keep vertex numbers in 16 bits.
    if (vertex_count == 0 || face_count == 0 || (mesh->GetOptions() & D3DXMESH_32BIT) || vertex_count > 0xFFFF ||
        face_count > 0xFFFF)
        return fail(set_from_mesh, "invalid mesh-data.", E_FAIL);
    if (records && count > 0)
        materials_.assign(records, records + count);

    void* indices = nullptr;
    if (const HRESULT locked = mesh->LockIndexBuffer(D3DLOCK_READONLY, &indices); FAILED(locked))
        return fail(set_from_mesh, locked);
    const auto* words = static_cast<const std::uint16_t*>(indices);
    indices_.assign(words, words + std::size_t(face_count) * 3);
    mesh->UnlockIndexBuffer();
    if (std::any_of(indices_.begin(), indices_.end(), [&](std::uint16_t i) { return i >= vertex_count; })) {
        clear_tables();
        return fail(set_from_mesh, "invalid mesh-data.", E_FAIL);
    }

    adjacency_.resize(std::size_t(face_count) * 3);
    if (const HRESULT made = mesh->GenerateAdjacency(0.0f, reinterpret_cast<DWORD*>(adjacency_.data())); FAILED(made))
        return fail(set_from_mesh, made);
    if (const HRESULT copied = copy_vectors(mesh, D3DDECLUSAGE_POSITION, positions_); FAILED(copied))
        return fail(set_from_mesh, copied);

    ID3DXMesh* with_normals = nullptr;
    HRESULT result = mesh->CloneMeshFVF(mesh->GetOptions(), mesh->GetFVF() | D3DFVF_NORMAL, nullptr, &with_normals);
    if (SUCCEEDED(result))
        result = D3DXComputeNormals(with_normals, reinterpret_cast<const DWORD*>(adjacency_.data()));
    if (SUCCEEDED(result))
        result = copy_vectors(with_normals, D3DDECLUSAGE_NORMAL, normals_);
    if (with_normals)
        with_normals->Release();
    if (FAILED(result))
        return fail(set_from_mesh, result);

    if (!CreateFaceInfo() || !CreatePointInfo())
        return E_FAIL;
    return S_OK;
}

bool CCollision::CreateFaceInfo()
{
    if (indices_.empty() || positions_.empty() || materials_.empty()) {
        fail("CreateFaceInfo: ", "error.", E_FAIL);
        return false;
    }
    const std::size_t faces = face_count();
    face_materials_.assign(faces, 0);
    for (const D3DXATTRIBUTERANGE& range : attribute_ranges_)
        if (range.AttribId != 0xFFFFFFFF)
            for (std::size_t f = range.FaceStart; f < std::min<std::size_t>(faces, std::size_t(range.FaceStart) + range.FaceCount); ++f)
                face_materials_[f] = range.AttribId;
    face_centroids_.resize(faces);
    face_box_centres_.resize(faces);
    face_radii_.resize(faces);
    face_frames_.resize(faces);
    face_planes_.resize(faces);
    marks_.assign(faces, 0);
    floor_faces_.assign(materials_.size(), {});
    material_faces_.assign(materials_.size(), {});
    for (std::size_t f = 0; f < faces; ++f) {
        const D3DXVECTOR3 &a = positions_[corner(f, 0)], &b = positions_[corner(f, 1)], &c = positions_[corner(f, 2)];
        const float third = 0.33333334f;
        face_centroids_[f] = D3DXVECTOR3((a.x + b.x + c.x) * third, (a.y + b.y + c.y) * third, (a.z + b.z + c.z) * third);
        const D3DXVECTOR3 low(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z}));
        const D3DXVECTOR3 high(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}));
        face_box_centres_[f] = (low + high) * 0.5f;
        face_radii_[f] = 0.5f * std::sqrt((low.z - high.z) * (low.z - high.z) + (low.x - high.x) * (low.x - high.x));

        collision_face_frame_t& frame = face_frames_[f];
        D3DXVECTOR3 edges[3] = {a - b, b - c, c - a};
        for (D3DXVECTOR3& e : edges)
            D3DXVec3Normalize(&e, &e);
        D3DXVec3Cross(&frame.normal, &edges[0], &edges[1]);
        D3DXVec3Normalize(&frame.normal, &frame.normal);
        for (int k = 0; k < 3; ++k) {
            const D3DXVECTOR3 across(-edges[k].z, 0.0f, edges[k].x);
            D3DXVec3Normalize(&frame.edge_normals[k], &across);
        }
        D3DXPlaneFromPoints(&face_planes_[f], &a, &b, &c);
        // Faces of a material the mesh does not list stay out of the per-material lists.
        const std::uint32_t material = face_materials_[f];
        if (material < materials_.size()) {
            material_faces_[material].push_back(static_cast<std::uint16_t>(f));
            if (is_floor(f))
                floor_faces_[material].push_back(static_cast<std::uint16_t>(f));
        }
    }
    return true;
}

} // namespace orvane::scene
