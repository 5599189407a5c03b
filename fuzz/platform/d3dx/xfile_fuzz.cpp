// X files as the mesh loader reads them: parsed, loaded into a frame hierarchy through a plain
// allocator, animated and skinned. A damaged file is refused; nothing may read outside the file,
// hang or leak.
#include "platform/d3dx/plain_hierarchy.h"
#include "platform/sys/debug_output.h"

#include <cstdlib>
#include <vector>

namespace {

void skin_all(D3DXFRAME* frame)
{
    for (; frame; frame = frame->pFrameSibling) {
        for (D3DXMESHCONTAINER* c = frame->pMeshContainer; c; c = c->pNextMeshContainer) {
            if (!c->pSkinInfo)
                continue;
            std::vector<D3DXMATRIX> bones(c->pSkinInfo->GetNumBones(), frame->TransformationMatrix);
            ID3DXMesh* mesh = c->MeshData.pMesh;
            std::vector<std::byte> out(std::size_t(mesh->GetNumVertices()) * mesh->GetNumBytesPerVertex());
            c->pSkinInfo->UpdateSkinnedMesh(bones.data(), nullptr, mesh->vertex_data(), out.data());
        }
        skin_all(frame->pFrameFirstChild);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::platform::sys::set_debug_output_enabled(false);
    orvane::platform::d3dx::plain_hierarchy_t allocator;
    D3DXFRAME* root = nullptr;
    ID3DXAnimationController* controller = nullptr;
    if (FAILED(D3DXLoadMeshHierarchyFromXInMemory(data, static_cast<DWORD>(size), D3DXMESH_MANAGED, nullptr,
                                                  &allocator, nullptr, &root, &controller))) {
        if (root || controller || allocator.live() != 0)
            std::abort();
        return 0;
    }
    if (controller) {
        controller->AdvanceTime(0.25, nullptr);
        controller->Release();
    }
    skin_all(root);
    D3DXFrameDestroy(root, &allocator);
    if (allocator.live() != 0)
        std::abort();
    return 0;
}
