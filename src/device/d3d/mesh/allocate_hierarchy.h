#pragma once
// The program's allocator and user-data loader for X-file hierarchies: frames and D3DMesh
// containers for one D3DObject, the material names gathered from the file, and the custom data
// objects (base transform, animation events, material names).
#include "device/d3d/mesh/d3dobject.h"
#include "platform/d3dx/xfile.h"

#include <string>
#include <vector>

namespace orvane::d3d {

// The material names of one mesh as the file lists them.
struct mesh_material_names_t {
    std::string mesh;
    std::vector<std::string> names;
};

} // namespace orvane::d3d

class AllocateHierarchy final : public ID3DXAllocateHierarchy {
public:
    explicit AllocateHierarchy(D3DObject* owner) : owner_(owner) {}

    HRESULT CreateFrame(const char* name, D3DXFRAME** out) override;
    HRESULT CreateMeshContainer(const char* name, const D3DXMESHDATA* mesh, const D3DXMATERIAL* materials,
                                const D3DXEFFECTINSTANCE* effects, DWORD material_count, const DWORD* adjacency,
                                ID3DXSkinInfo* skin, D3DXMESHCONTAINER** out) override;
    HRESULT DestroyFrame(D3DXFRAME* frame) override;
    HRESULT DestroyMeshContainer(D3DXMESHCONTAINER* container) override;

    // The Material names of the file, per mesh; the first entry (no mesh name) gathers the
    // top-level ones.
    void LoadMaterialNames(const orvane::platform::d3dx::xfile::document_t& document);
    const std::vector<orvane::d3d::mesh_material_names_t>& material_names() const { return names_; }

private:
    void walk(const orvane::platform::d3dx::xfile::data_object_t& object);

    D3DObject* owner_;
    std::vector<orvane::d3d::mesh_material_names_t> names_;
};

class D3DObjLoadUserData final : public ID3DXLoadUserData {
public:
    explicit D3DObjLoadUserData(D3DObject* owner) : owner_(owner) {}

    HRESULT LoadTopLevelData(const ID3DXFileData* data) override;
    HRESULT LoadFrameChildData(D3DXFRAME*, const ID3DXFileData*) override { return S_OK; }
    HRESULT LoadMeshChildData(D3DXMESHCONTAINER* container, const ID3DXFileData* data) override;

private:
    D3DObject* owner_;
};
