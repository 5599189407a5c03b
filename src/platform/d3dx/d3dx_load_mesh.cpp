#include "platform/d3dx/d3dx_load_mesh.h"

#include "platform/d3dx/plain_hierarchy.h"
#include "platform/d3dx/xfile_errors.h"

#include <cstring>
#include <string>

namespace orvane::platform::d3dx {
namespace {

struct placed_mesh_t {
    const D3DXMESHCONTAINER* container;
    D3DXMATRIX world;
};

void collect_meshes(const D3DXFRAME* frame, const D3DXMATRIX& parent, std::vector<placed_mesh_t>& out)
{
    for (; frame; frame = frame->pFrameSibling) {
        const D3DXMATRIX world = frame->TransformationMatrix * parent;
        for (const D3DXMESHCONTAINER* c = frame->pMeshContainer; c; c = c->pNextMeshContainer)
            if (c->MeshData.pMesh)
                out.push_back({c, world});
        collect_meshes(frame->pFrameFirstChild, world, out);
    }
}

DWORD read_index(ID3DXMesh* mesh, const void* indices, std::size_t at)
{
    if (mesh->GetOptions() & D3DXMESH_32BIT)
        return static_cast<const DWORD*>(indices)[at];
    return static_cast<const WORD*>(indices)[at];
}

// Moves a FLOAT3 element of every vertex by the matrix, as a point or as a direction.
void transform_element(std::byte* vertices, DWORD count, DWORD stride, int offset, const D3DXMATRIX& m,
                       bool direction)
{
    for (DWORD v = 0; v < count; ++v) {
        std::byte* at = vertices + std::size_t(v) * stride + offset;
        D3DXVECTOR3 value;
        std::memcpy(&value, at, 12);
        if (direction) {
            D3DXVec3TransformNormal(&value, &value, &m);
            D3DXVec3Normalize(&value, &value);
        } else {
            D3DXVec3TransformCoord(&value, &value, &m);
        }
        std::memcpy(at, &value, 12);
    }
}

int float3_offset(const std::vector<D3DVERTEXELEMENT9>& elements, BYTE usage)
{
    for (const D3DVERTEXELEMENT9& e : elements)
        if (e.Stream == 0 && e.Usage == usage && e.UsageIndex == 0 && e.Type == D3DDECLTYPE_FLOAT3)
            return e.Offset;
    return -1;
}

// The material records followed by their texture names, the records pointing into the buffer.
ID3DXBuffer* material_buffer(const std::vector<D3DXMATERIAL>& records)
{
    std::size_t size = records.size() * sizeof(D3DXMATERIAL);
    for (const D3DXMATERIAL& m : records)
        if (m.pTextureFilename)
            size += std::strlen(m.pTextureFilename) + 1;
    ID3DXBuffer* buffer = nullptr;
    D3DXCreateBuffer(static_cast<DWORD>(size), &buffer);
    auto* out = static_cast<D3DXMATERIAL*>(buffer->GetBufferPointer());
    char* names = reinterpret_cast<char*>(out + records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        out[i] = records[i];
        if (records[i].pTextureFilename) {
            const std::size_t length = std::strlen(records[i].pTextureFilename) + 1;
            std::memcpy(names, records[i].pTextureFilename, length);
            out[i].pTextureFilename = names;
            names += length;
        }
    }
    return buffer;
}

HRESULT join_meshes(const std::vector<placed_mesh_t>& placed, DWORD options, IDirect3DDevice9* device,
                    ID3DXMesh** out, std::vector<D3DXMATERIAL>& materials)
{
    ID3DXMesh* first = placed.front().container->MeshData.pMesh;
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    first->GetDeclaration(declaration);
    std::size_t faces = 0, vertices = 0;
    for (const placed_mesh_t& p : placed) {
        faces += p.container->MeshData.pMesh->GetNumFaces();
        vertices += p.container->MeshData.pMesh->GetNumVertices();
    }
    if (faces > 0xFFFFFFFFu / 3 || vertices > 0xFFFFFFFFu)
        return D3DERR_INVALIDCALL;
    if (vertices > 0xFFFF)
        options |= D3DXMESH_32BIT;
    const HRESULT made = first->GetFVF()
                             ? D3DXCreateMeshFVF(DWORD(faces), DWORD(vertices), options, first->GetFVF(), device, out)
                             : D3DXCreateMesh(DWORD(faces), DWORD(vertices), options, declaration, device, out);
    if (FAILED(made))
        return made;
    ID3DXMesh* joined = *out;
    const DWORD stride = joined->GetNumBytesPerVertex();
    const int position = float3_offset(joined->elements(), D3DDECLUSAGE_POSITION);
    const int normal = float3_offset(joined->elements(), D3DDECLUSAGE_NORMAL);
    void* indices_out;
    joined->LockIndexBuffer(0, &indices_out);
    DWORD* attributes_out;
    joined->LockAttributeBuffer(0, &attributes_out);
    std::vector<D3DXATTRIBUTERANGE> table;
    DWORD face_base = 0, vertex_base = 0, material_base = 0;
    for (const placed_mesh_t& p : placed) {
        ID3DXMesh* source = nullptr;
        if (const HRESULT cloned = p.container->MeshData.pMesh->CloneMesh(D3DXMESH_32BIT, declaration, nullptr, &source);
            FAILED(cloned)) {
            joined->Release();
            *out = nullptr;
            return cloned;
        }
        const DWORD count = source->GetNumVertices();
        std::byte* at = joined->vertex_data() + std::size_t(vertex_base) * stride;
        std::memcpy(at, source->vertex_data(), std::size_t(count) * stride);
        if (position >= 0)
            transform_element(at, count, stride, position, p.world, false);
        if (normal >= 0)
            transform_element(at, count, stride, normal, p.world, true);
        void* indices_in;
        source->LockIndexBuffer(0, &indices_in);
        DWORD* attributes_in;
        source->LockAttributeBuffer(0, &attributes_in);
        for (std::size_t i = 0; i < std::size_t(source->GetNumFaces()) * 3; ++i) {
            const DWORD index = read_index(source, indices_in, i) + vertex_base;
            const std::size_t slot = std::size_t(face_base) * 3 + i;
            if (options & D3DXMESH_32BIT)
                static_cast<DWORD*>(indices_out)[slot] = index;
            else
                static_cast<WORD*>(indices_out)[slot] = static_cast<WORD>(index);
        }
        for (DWORD f = 0; f < source->GetNumFaces(); ++f)
            attributes_out[face_base + f] = attributes_in[f] + material_base;
        source->UnlockAttributeBuffer();
        source->UnlockIndexBuffer();
        DWORD ranges = 0;
        source->GetAttributeTable(nullptr, &ranges);
        std::vector<D3DXATTRIBUTERANGE> own(ranges);
        source->GetAttributeTable(own.data(), &ranges);
        for (D3DXATTRIBUTERANGE range : own) {
            range.AttribId += material_base;
            range.FaceStart += face_base;
            range.VertexStart += vertex_base;
            table.push_back(range);
        }
        for (DWORD m = 0; m < p.container->NumMaterials; ++m)
            materials.push_back(p.container->pMaterials[m]);
        face_base += source->GetNumFaces();
        vertex_base += count;
        material_base += p.container->NumMaterials;
        source->Release();
    }
    joined->UnlockAttributeBuffer();
    joined->UnlockIndexBuffer();
    joined->SetAttributeTable(table.data(), static_cast<DWORD>(table.size()));
    return S_OK;
}

} // namespace
} // namespace orvane::platform::d3dx

HRESULT D3DXLoadMeshFromXInMemory(const void* data, DWORD size, DWORD options, IDirect3DDevice9* device,
                                  ID3DXBuffer** adjacency, ID3DXBuffer** materials, ID3DXBuffer** effect_instances,
                                  DWORD* material_count, ID3DXMesh** mesh)
{
    using namespace orvane::platform::d3dx;
    for (ID3DXBuffer** buffer : {adjacency, materials, effect_instances})
        if (buffer)
            *buffer = nullptr;
    if (material_count)
        *material_count = 0;
    if (!mesh || effect_instances)
        return D3DERR_INVALIDCALL;
    *mesh = nullptr;
    plain_hierarchy_t allocator;
    D3DXFRAME* root = nullptr;
    HRESULT result = D3DXLoadMeshHierarchyFromXInMemory(data, size, options, device, &allocator, nullptr, &root, nullptr);
    if (FAILED(result))
        return result;
    std::vector<placed_mesh_t> placed;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    collect_meshes(root, identity, placed);
    std::vector<D3DXMATERIAL> records;
    result = placed.empty() ? D3DXFERR_NOTFOUND : join_meshes(placed, options, device, mesh, records);
    if (SUCCEEDED(result)) {
        if (materials)
            *materials = material_buffer(records);
        if (material_count)
            *material_count = static_cast<DWORD>(records.size());
        if (adjacency) {
            D3DXCreateBuffer((*mesh)->GetNumFaces() * 3 * sizeof(DWORD), adjacency);
            (*mesh)->GenerateAdjacency(0.0f, static_cast<DWORD*>((*adjacency)->GetBufferPointer()));
        }
    }
    D3DXFrameDestroy(root, &allocator);
    return result;
}
