#include "platform/d3dx/plain_hierarchy.h"

#include <cstring>

namespace orvane::platform::d3dx {
namespace {

char* copy_text(const char* text)
{
    if (!text)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

HRESULT plain_hierarchy_t::CreateFrame(const char* name, D3DXFRAME** out)
{
    auto* frame = new D3DXFRAME;
    frame->Name = copy_text(name);
    D3DXMatrixIdentity(&frame->TransformationMatrix);
    ++live_;
    *out = frame;
    return S_OK;
}

HRESULT plain_hierarchy_t::CreateMeshContainer(const char* name, const D3DXMESHDATA* mesh,
                                               const D3DXMATERIAL* materials, const D3DXEFFECTINSTANCE*,
                                               DWORD material_count, const DWORD* adjacency, ID3DXSkinInfo* skin,
                                               D3DXMESHCONTAINER** out)
{
    auto* container = new D3DXMESHCONTAINER;
    container->Name = copy_text(name);
    container->MeshData = *mesh;
    mesh->pMesh->AddRef();
    container->NumMaterials = material_count;
    container->pMaterials = new D3DXMATERIAL[material_count];
    for (DWORD i = 0; i < material_count; ++i) {
        container->pMaterials[i] = materials[i];
        container->pMaterials[i].pTextureFilename = copy_text(materials[i].pTextureFilename);
    }
    const std::size_t adjacency_size = std::size_t(mesh->pMesh->GetNumFaces()) * 3;
    container->pAdjacency = new DWORD[adjacency_size];
    std::memcpy(container->pAdjacency, adjacency, adjacency_size * sizeof(DWORD));
    if (skin) {
        skin->AddRef();
        container->pSkinInfo = skin;
    }
    ++live_;
    *out = container;
    return S_OK;
}

HRESULT plain_hierarchy_t::DestroyFrame(D3DXFRAME* frame)
{
    delete[] frame->Name;
    delete frame;
    --live_;
    return S_OK;
}

HRESULT plain_hierarchy_t::DestroyMeshContainer(D3DXMESHCONTAINER* container)
{
    delete[] container->Name;
    container->MeshData.pMesh->Release();
    for (DWORD i = 0; i < container->NumMaterials; ++i)
        delete[] container->pMaterials[i].pTextureFilename;
    delete[] container->pMaterials;
    delete[] container->pAdjacency;
    if (container->pSkinInfo)
        container->pSkinInfo->Release();
    delete container;
    --live_;
    return S_OK;
}

} // namespace orvane::platform::d3dx
