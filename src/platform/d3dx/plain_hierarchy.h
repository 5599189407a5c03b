#pragma once
// An allocator that keeps frames and mesh containers exactly as the loader hands them over, for
// code that reads X files without the program's own mesh records (checks, tools, fuzzing).
#include "platform/d3dx/d3dx_hierarchy.h"

namespace orvane::platform::d3dx {

class plain_hierarchy_t final : public ID3DXAllocateHierarchy {
public:
    HRESULT CreateFrame(const char* name, D3DXFRAME** out) override;
    HRESULT CreateMeshContainer(const char* name, const D3DXMESHDATA* mesh, const D3DXMATERIAL* materials,
                                const D3DXEFFECTINSTANCE* effects, DWORD material_count, const DWORD* adjacency,
                                ID3DXSkinInfo* skin, D3DXMESHCONTAINER** out) override;
    HRESULT DestroyFrame(D3DXFRAME* frame) override;
    HRESULT DestroyMeshContainer(D3DXMESHCONTAINER* container) override;

    // Frames and containers made and not yet destroyed.
    int live() const { return live_; }

private:
    int live_ = 0;
};

} // namespace orvane::platform::d3dx
