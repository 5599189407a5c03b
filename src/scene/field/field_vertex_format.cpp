// The vertex layout field materials need: colours, second-layer coordinates and a tangent frame
// for normal maps, through a declaration with shader 2.0 and through the flexible vertex format
// without.
#include "scene/field/field_material.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/log.h"
#include "platform/d3dx/d3dx_mesh_normals.h"
#include "platform/d3dx/d3dx_skin.h"
#include "scene/field/shader_caps.h"

#include <cmath>
#include <cstring>

namespace orvane::scene {

namespace {

using block_t = SMaterialExtendBlock;

// The mesh whose layout the container's meshes follow: the unskinned source of a skinned one.
ID3DXMesh* layout_mesh(const D3DMesh& container)
{
    return container.pSkinInfo ? container.source_mesh : container.drawn_mesh();
}

std::size_t element_count(const D3DVERTEXELEMENT9* declaration)
{
    std::size_t count = 0;
    while (count < MAX_FVF_DECL_SIZE && declaration[count].Stream != 0xFF)
        ++count;
    return count;
}

void fill_white(ID3DXMesh* mesh)
{
    const int colour = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    void* data = nullptr;
    if (colour < 0 || FAILED(mesh->LockVertexBuffer(0, &data)))
        return;
    const D3DCOLOR white = 0xFFFFFFFF;
    for (DWORD v = 0; v < mesh->GetNumVertices(); ++v)
        std::memcpy(static_cast<std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex() + colour, &white, 4);
    mesh->UnlockVertexBuffer();
}

// What a copy in the new layout needs filled in that the old layout did not hold.
struct old_layout_t {
    bool normals;
    bool colours;
};

void fill_new_elements(ID3DXMesh* mesh, const D3DMesh& container, std::uint32_t flags, const old_layout_t& old)
{
    if (flags & block_t::normal_map) {
        if (!old.normals && FAILED(D3DXComputeNormals(mesh, container.pAdjacency)))
            log_printf("D3DXComputeNormals: error.");
        if (FAILED(D3DXComputeTangent(mesh, 0, 0, 0, 1, container.pAdjacency)))
            log_printf("D3DXComputeTangent: error.");
        else
            FixTangentFrame(mesh);
    }
    if (!old.colours)
        fill_white(mesh);
}

// Copies the container's meshes into the layout one clone makes and takes the copies; false
// when a copy fails (the container keeps its meshes).
template <class Clone, class Relayout>
bool take_layout(D3DMesh& container, std::uint32_t flags, const old_layout_t& old, const Clone& clone,
                 const Relayout& relayout_skin)
{
    ID3DXMesh* copy = nullptr;
    if (FAILED(clone(layout_mesh(container), &copy)))
        return false;
    fill_new_elements(copy, container, flags, old);
    if (!container.pSkinInfo) {
        container.MeshData.pMesh->Release();
        container.MeshData.pMesh = copy;
        return true;
    }
    container.source_mesh->Release();
    container.source_mesh = copy;
    relayout_skin(*container.pSkinInfo);
    // The skinned copy is rewritten from the source at the next update; until then it keeps its
    // positions with the new elements filled the same way.
    if (ID3DXMesh* drawn = nullptr; SUCCEEDED(clone(container.drawn_mesh(), &drawn))) {
        fill_new_elements(drawn, container, flags, old);
        container.MeshData.pMesh->Release();
        container.MeshData.pMesh = drawn;
    }
    return true;
}

bool grow_declaration(D3DMesh& container, std::uint32_t flags)
{
    ID3DXMesh* mesh = layout_mesh(container);
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    if (FAILED(mesh->GetDeclaration(declaration)))
        return false;
    const std::size_t before = element_count(declaration);
    const auto add = [&](BYTE type, BYTE usage, BYTE index) {
        return SUCCEEDED(D3D_AddDeclElement(declaration, {0, 0, type, D3DDECLMETHOD_DEFAULT, usage, index}));
    };
    bool added = add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0);
    if (flags & block_t::second_layer)
        added = added && add(D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, 1);
    if (flags & block_t::normal_map)
        added = added && add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0) &&
                add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_TANGENT, 0) && add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_BINORMAL, 0);
    if (!added)
        return false;
    if (element_count(declaration) == before)
        return true;
    const old_layout_t old{D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0) >= 0,
                           D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0) >= 0};
    return take_layout(
        container, flags, old,
        [&](ID3DXMesh* from, ID3DXMesh** out) {
            return from->CloneMesh(from->GetOptions(), declaration, D3D_GetDevice(), out);
        },
        [&](ID3DXSkinInfo& skin) { skin.SetDeclaration(declaration); });
}

// Fixed-function drawing: a diffuse colour, and at least one coordinate set for a second layer.
bool grow_flexible_format(D3DMesh& container, std::uint32_t flags)
{
    ID3DXMesh* mesh = layout_mesh(container);
    const DWORD format = mesh->GetFVF();
    // A mesh laid out by a declaration alone has no format to grow.
    if (format == 0)
        return false;
    DWORD grown = format | D3DFVF_DIFFUSE;
    if ((flags & block_t::second_layer) && (grown & D3DFVF_TEXCOUNT_MASK) == 0)
        grown |= D3DFVF_TEX1;
    if (grown == format)
        return true;
    const old_layout_t old{true, (format & D3DFVF_DIFFUSE) != 0};
    return take_layout(
        container, flags, old,
        [&](ID3DXMesh* from, ID3DXMesh** out) { return from->CloneMeshFVF(from->GetOptions(), grown, D3D_GetDevice(), out); },
        [&](ID3DXSkinInfo& skin) { skin.SetFVF(grown); });
}

} // namespace

bool GrowFieldVertexFormat(D3DMesh* container, std::uint32_t flags)
{
    if (!container || !layout_mesh(*container))
        return false;
    return can_use_ps20() ? grow_declaration(*container, flags) : grow_flexible_format(*container, flags);
}

HRESULT FixTangentFrame(ID3DXMesh* mesh)
{
    const int normal_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0);
    const int tangent_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TANGENT, 0);
    const int binormal_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_BINORMAL, 0);
    if (normal_at < 0 || tangent_at < 0 || binormal_at < 0)
        return E_FAIL;
    void* data = nullptr;
    if (const HRESULT result = mesh->LockVertexBuffer(0, &data); FAILED(result))
        return result;
    for (DWORD v = 0; v < mesh->GetNumVertices(); ++v) {
        std::byte* vertex = static_cast<std::byte*>(data) + std::size_t(v) * mesh->GetNumBytesPerVertex();
        D3DXVECTOR3 n, t;
        std::memcpy(&n, vertex + normal_at, sizeof(D3DVECTOR));
        std::memcpy(&t, vertex + tangent_at, sizeof(D3DVECTOR));
        D3DXVECTOR3 b;
        D3DXVec3Cross(&b, &n, &t);
        b = -b;
        D3DXMATRIX turn;
        D3DXMatrixRotationAxis(&turn, &n, std::atan2(-n.z, n.x));
        D3DXVECTOR3 turned;
        D3DXVec3TransformNormal(&turned, &t, &turn);
        std::memcpy(vertex + tangent_at, &b, sizeof(D3DVECTOR));
        std::memcpy(vertex + binormal_at, &turned, sizeof(D3DVECTOR));
    }
    return mesh->UnlockVertexBuffer();
}

} // namespace orvane::scene
