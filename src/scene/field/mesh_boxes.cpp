#include "scene/field/mesh_boxes.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace orvane::scene {

namespace {

D3DXVECTOR3 position_at(const std::byte* vertices, DWORD stride, std::uint32_t index)
{
    D3DXVECTOR3 position;
    std::memcpy(&position, vertices + std::size_t(index) * stride, sizeof(D3DVECTOR));
    return position;
}

void widen(D3DXVECTOR3& minimum, D3DXVECTOR3& maximum, const D3DXVECTOR3& point)
{
    minimum = D3DXVECTOR3(std::min(minimum.x, point.x), std::min(minimum.y, point.y), std::min(minimum.z, point.z));
    maximum = D3DXVECTOR3(std::max(maximum.x, point.x), std::max(maximum.y, point.y), std::max(maximum.z, point.z));
}

void wait_for_skinning()
{
    if (d3d::skinning_jobs_pending())
        d3d::wait_skinning_jobs();
}

HRESULT widen_by_frame(d3d::frame_t* frame, D3DXVECTOR3& minimum, D3DXVECTOR3& maximum)
{
    for (; frame; frame = static_cast<d3d::frame_t*>(frame->pFrameSibling)) {
        for (auto* container = static_cast<D3DMesh*>(frame->pMeshContainer); container;
             container = static_cast<D3DMesh*>(container->pNextMeshContainer)) {
            wait_for_skinning();
            D3DXVECTOR3 low, high;
            if (const HRESULT result = ComputeMeshVertexBox(container->drawn_mesh(), nullptr, &low, &high);
                FAILED(result))
                return result;
            D3DMesh::SetWorldTransform(frame, container);
            if (FAILED(d3d::run_skinning_job_inline(container)) || !D3D_GetApp()) {
                log_printf("ComputeBoundingBoxMesh: warning.");
            } else {
                const D3DXMATRIX world = current_world();
                D3DXVec3TransformCoord(&low, &low, &world);
                D3DXVec3TransformCoord(&high, &high, &world);
            }
            widen(minimum, maximum, low);
            widen(minimum, maximum, high);
        }
        if (const HRESULT result = widen_by_frame(static_cast<d3d::frame_t*>(frame->pFrameFirstChild), minimum, maximum);
            FAILED(result))
            return result;
    }
    return S_OK;
}

} // namespace

D3DXMATRIX current_world()
{
    D3DXMATRIX world;
    if (const D3DApp* app = D3D_GetApp())
        world = app->world;
    else
        D3DXMatrixIdentity(&world);
    return world;
}

HRESULT ComputeMeshVertexBox(ID3DXMesh* mesh, const D3DXMATRIX* matrix, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum)
{
    void* data = nullptr;
    if (const HRESULT result = mesh->LockVertexBuffer(D3DLOCK_READONLY, &data); FAILED(result))
        return result;
    const auto* vertices = static_cast<const std::byte*>(data);
    const DWORD stride = mesh->GetNumBytesPerVertex();
    if (!matrix) {
        D3DXComputeBoundingBox(static_cast<const D3DXVECTOR3*>(data), mesh->GetNumVertices(), stride, minimum, maximum);
    } else {
        *minimum = D3DXVECTOR3(FLT_MAX, FLT_MAX, FLT_MAX);
        *maximum = D3DXVECTOR3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
        for (DWORD v = 0; v < mesh->GetNumVertices(); ++v) {
            D3DXVECTOR3 point = position_at(vertices, stride, v);
            D3DXVec3TransformCoord(&point, &point, matrix);
            widen(*minimum, *maximum, point);
        }
    }
    mesh->UnlockVertexBuffer();
    return S_OK;
}

HRESULT ComputeSubsetBox(D3DMesh* container, std::span<const std::uint32_t> indices, D3DXVECTOR3* minimum,
                         D3DXVECTOR3* maximum)
{
    ID3DXMesh* mesh = container->drawn_mesh();
    *minimum = D3DXVECTOR3(FLT_MAX, FLT_MAX, FLT_MAX);
    *maximum = D3DXVECTOR3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    void* data = nullptr;
    if (const HRESULT result = mesh->LockVertexBuffer(D3DLOCK_READONLY, &data); FAILED(result))
        return result;
    for (const std::uint32_t index : indices)
        if (index < mesh->GetNumVertices())
            widen(*minimum, *maximum, position_at(static_cast<const std::byte*>(data), mesh->GetNumBytesPerVertex(), index));
    mesh->UnlockVertexBuffer();
    return S_OK;
}

HRESULT ComputeBoundingBoxMesh(d3d::frame_t* frame, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum)
{
    wait_for_skinning();
    return widen_by_frame(frame, *minimum, *maximum);
}

std::vector<std::uint32_t> subset_vertices(ID3DXMesh* mesh, const std::vector<D3DXATTRIBUTERANGE>& table,
                                           DWORD attribute)
{
    std::vector<std::uint32_t> vertices;
    void* data = nullptr;
    if (FAILED(mesh->LockIndexBuffer(D3DLOCK_READONLY, &data)))
        return vertices;
    const bool wide = (mesh->GetOptions() & D3DXMESH_32BIT) != 0;
    const auto index_at = [data, wide](std::size_t i) -> std::uint32_t {
        return wide ? static_cast<const std::uint32_t*>(data)[i] : static_cast<const std::uint16_t*>(data)[i];
    };
    for (const D3DXATTRIBUTERANGE& range : table) {
        if (range.AttribId != attribute)
            continue;
        const std::size_t end = std::min<std::size_t>(std::size_t(range.FaceStart) + range.FaceCount, mesh->GetNumFaces());
        for (std::size_t face = range.FaceStart; face < end; ++face)
            for (std::size_t corner = 0; corner < 3; ++corner)
                vertices.push_back(index_at(face * 3 + corner));
    }
    mesh->UnlockIndexBuffer();
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    return vertices;
}

} // namespace orvane::scene
