// Mesh containers: materials and their textures, vertex alpha, copies.
#include "device/d3d/mesh/d3dobject.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/file_name_part.h"
#include "foundation/runtime/locks.h"

#include <algorithm>
#include <cstring>

using namespace orvane::d3d;

namespace {

std::string with_file_name(const std::string& path, const std::string& name)
{
    return path.substr(0, path.size() - file_name_part(path).size()) + name;
}

void release_all(std::vector<D3DTexture*>& textures)
{
    for (D3DTexture* texture : textures)
        if (texture)
            texture->Release();
    textures.clear();
}

std::vector<D3DTexture*> shared(const std::vector<D3DTexture*>& textures)
{
    for (D3DTexture* texture : textures)
        if (texture)
            texture->AddRef();
    return textures;
}

// A copy of `mesh` with one more colour element, in the same kind of layout.
HRESULT clone_with_colour(const ID3DXMesh* mesh, ID3DXMesh** out)
{
    if (mesh->GetFVF())
        return mesh->CloneMeshFVF(mesh->GetOptions(), mesh->GetFVF() | D3DFVF_DIFFUSE, D3D_GetDevice(),
                                  out);
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    mesh->GetDeclaration(declaration);
    D3D_AddDeclElement(declaration, {0, 0, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_COLOR, 0});
    return mesh->CloneMesh(mesh->GetOptions(), declaration, D3D_GetDevice(), out);
}

// The same layout as `mesh`, as a new copy.
HRESULT clone_same(const ID3DXMesh* mesh, ID3DXMesh** out)
{
    if (mesh->GetFVF())
        return mesh->CloneMeshFVF(mesh->GetOptions(), mesh->GetFVF(), D3D_GetDevice(), out);
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    mesh->GetDeclaration(declaration);
    return mesh->CloneMesh(mesh->GetOptions(), declaration, D3D_GetDevice(), out);
}

void fill_colours(ID3DXMesh* mesh, int offset, D3DCOLOR colour)
{
    void* data;
    mesh->LockVertexBuffer(0, &data);
    auto* bytes = static_cast<std::byte*>(data);
    for (DWORD v = 0; v < mesh->GetNumVertices(); ++v)
        std::memcpy(bytes + std::size_t(v) * mesh->GetNumBytesPerVertex() + offset, &colour, 4);
    mesh->UnlockVertexBuffer();
}

} // namespace

D3DMesh::D3DMesh() { register_mesh(this); }

D3DMesh::~D3DMesh()
{
    if (MeshData.pMesh)
        MeshData.pMesh->Release();
    if (source_mesh)
        source_mesh->Release();
    if (pSkinInfo)
        pSkinInfo->Release();
    release_all(textures);
    release_all(textures2);
    unregister_mesh(this);
}

LONG D3DMesh::AddRef()
{
    orvane::critical_section_guard_t guard(&object_lock());
    return ++refcount;
}

LONG D3DMesh::Release()
{
    LONG left;
    {
        orvane::critical_section_guard_t guard(&object_lock());
        left = --refcount;
    }
    if (left == 0)
        delete this;
    return left;
}

HRESULT D3DMesh::LoadMaterials(const char* base, const D3DXMATERIAL* materials, DWORD count)
{
    NumMaterials = count;
    if (base && *base)
        texture_base = base;
    material_store.assign(materials, materials + count);
    texture_file_store.assign(count, {});
    material_names.assign(count, {});
    release_all(textures);
    textures.assign(count, nullptr);
    at_flags.assign(count, 0);
    for (DWORD i = 0; i < count; ++i) {
        D3DXMATERIAL& material = material_store[i];
        material.MatD3D.Ambient = material.MatD3D.Diffuse;
        material.pTextureFilename = nullptr;
        if (!materials[i].pTextureFilename)
            continue;
        texture_file_store[i] = materials[i].pTextureFilename;
        material.pTextureFilename = texture_file_store[i].data();
        const std::string file(file_name_part(texture_file_store[i]));
        if (const std::size_t hash = file.find('#'); hash != std::string::npos) {
            const std::string source = file.substr(hash + 1);
            if (const std::string named = source.substr(0, source.rfind('.')); !named.empty())
                material_names[i] = named;
        }
        const std::string texture = texture_path(i);
        if (texture.empty())
            continue;
        // A texture that does not load leaves the material untextured.
        D3D_LoadTexture(texture.c_str(), &textures[i], 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED);
        if (textures[i] && file_name_part(textures[i]->path).starts_with('@'))
            at_flags[i] = 1;
    }
    pMaterials = material_store.data();
    return S_OK;
}

std::string D3DMesh::texture_path(DWORD material) const
{
    if (material >= texture_file_store.size() || texture_file_store[material].empty())
        return {};
    const std::string file(file_name_part(texture_file_store[material]));
    std::string texture = file;
    if (const std::size_t hash = file.find('#'); hash != std::string::npos) {
        const std::string source = file.substr(hash + 1);
        const std::size_t dot = source.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : source.substr(dot);
        texture = hash > 0 ? file.substr(0, hash) + extension : "";
    }
    if (texture.empty())
        return {};
    return with_file_name(texture_base, texture);
}

HRESULT D3DMesh::read_attribute_table()
{
    DWORD count = 0;
    drawn_mesh()->GetAttributeTable(nullptr, &count);
    attributes.resize(count);
    drawn_mesh()->GetAttributeTable(attributes.data(), &count);
    attribute_count = count;
    return S_OK;
}

void D3DMesh::SetWorldTransform(const frame_t* frame, const D3DMesh* container)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // Through the application object, which keeps the world matrix it set.
    D3D_SetTransform(D3DTS_WORLD, container->pSkinInfo ? &identity : &frame->combined);
}

HRESULT D3DMesh::add_colour_element()
{
    ID3DXMesh* target = pSkinInfo ? source_mesh : drawn_mesh();
    if (pSkinInfo && source_mesh == drawn_mesh() && skinning_jobs_pending())
        wait_skinning_jobs();
    ID3DXMesh* coloured = nullptr;
    if (const HRESULT result = clone_with_colour(target, &coloured); FAILED(result))
        return result;
    const int offset = D3D_FindDeclElement(coloured, D3DDECLUSAGE_COLOR, 0);
    fill_colours(coloured, offset, 0xFFFFFFFF);
    if (pSkinInfo) {
        if (coloured->GetFVF())
            pSkinInfo->SetFVF(coloured->GetFVF());
        else {
            D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
            coloured->GetDeclaration(declaration);
            pSkinInfo->SetDeclaration(declaration);
        }
        ID3DXMesh* drawn = nullptr;
        if (const HRESULT result = clone_same(coloured, &drawn); FAILED(result)) {
            coloured->Release();
            return result;
        }
        source_mesh->Release();
        source_mesh = coloured;
        MeshData.pMesh->Release();
        MeshData.pMesh = drawn;
    } else {
        MeshData.pMesh->Release();
        MeshData.pMesh = coloured;
    }
    saved_colors.assign(coloured->GetNumVertices(), 0xFFFFFFFF);
    return S_OK;
}

HRESULT D3DMesh::SetAlpha(int value)
{
    ID3DXMesh* target = pSkinInfo ? source_mesh : drawn_mesh();
    if (D3D_FindDeclElement(target, D3DDECLUSAGE_COLOR, 0) < 0) {
        if (const HRESULT result = add_colour_element(); FAILED(result))
            return result;
        target = pSkinInfo ? source_mesh : drawn_mesh();
    }
    const int a = std::clamp(value, 0, 255);
    const int offset = D3D_FindDeclElement(target, D3DDECLUSAGE_COLOR, 0);
    if (value == alpha || offset < 0) {
        alpha = a;
        return S_OK;
    }
    if (pSkinInfo && source_mesh == drawn_mesh() && skinning_jobs_pending())
        wait_skinning_jobs();
    void* data;
    if (const HRESULT result = target->LockVertexBuffer(0, &data); FAILED(result))
        return result;
    auto* bytes = static_cast<std::byte*>(data);
    const DWORD stride = target->GetNumBytesPerVertex();
    const DWORD vertices = target->GetNumVertices();
    if (saved_colors.size() != vertices) {
        saved_colors.resize(vertices);
        for (DWORD v = 0; v < vertices; ++v)
            std::memcpy(&saved_colors[v], bytes + std::size_t(v) * stride + offset, 4);
    }
    for (DWORD v = 0; v < vertices; ++v) {
        const D3DCOLOR saved = saved_colors[v];
        const D3DCOLOR colour = (((saved >> 24) * DWORD(a) / 255) << 24) | (saved & 0xFFFFFF);
        std::memcpy(bytes + std::size_t(v) * stride + offset, &colour, 4);
    }
    target->UnlockVertexBuffer();
    alpha = a;
    return S_OK;
}

HRESULT D3DMesh::Clone(D3DMesh** out) const
{
    *out = nullptr;
    auto* copy = new D3DMesh;
    copy->name_store = name_store;
    copy->Name = copy->name_store.data();
    copy->texture_base = texture_base;
    copy->MeshData.Type = MeshData.Type;
    HRESULT result = clone_same(drawn_mesh(), &copy->MeshData.pMesh);
    if (SUCCEEDED(result) && source_mesh)
        result = clone_same(source_mesh, &copy->source_mesh);
    if (SUCCEEDED(result) && pSkinInfo)
        result = pSkinInfo->Clone(&copy->pSkinInfo);
    if (FAILED(result)) {
        copy->Release();
        return result;
    }
    copy->NumMaterials = NumMaterials;
    copy->material_store = material_store;
    copy->texture_file_store = texture_file_store;
    for (DWORD i = 0; i < NumMaterials; ++i)
        copy->material_store[i].pTextureFilename =
            material_store[i].pTextureFilename ? copy->texture_file_store[i].data() : nullptr;
    copy->pMaterials = copy->material_store.data();
    copy->material_names = material_names;
    copy->at_flags = at_flags;
    copy->adjacency_store = adjacency_store;
    copy->pAdjacency = copy->adjacency_store.data();
    copy->textures = shared(textures);
    copy->textures2 = shared(textures2);
    copy->alpha = alpha;
    copy->saved_colors = saved_colors;
    copy->read_attribute_table();
    *out = copy;
    return S_OK;
}
