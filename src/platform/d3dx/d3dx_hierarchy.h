#pragma once
// Frame hierarchies loaded from X files and handed to the program's allocator as D3DX does:
// frames and mesh containers are made by ID3DXAllocateHierarchy, data objects the loader does not
// know go to ID3DXLoadUserData, animation sets end in an animation controller.
#include "platform/d3dx/d3dx_animation_controller.h"
#include "platform/d3dx/d3dx_mesh.h"
#include "platform/d3dx/d3dx_skin.h"
#include "platform/d3dx/xfile.h"

using ID3DXFileData = orvane::platform::d3dx::xfile::data_object_t;

struct D3DXFRAME {
    char* Name = nullptr;
    D3DXMATRIX TransformationMatrix;
    struct D3DXMESHCONTAINER* pMeshContainer = nullptr;
    D3DXFRAME* pFrameSibling = nullptr;
    D3DXFRAME* pFrameFirstChild = nullptr;
};

enum D3DXMESHDATATYPE : DWORD { D3DXMESHTYPE_MESH = 1, D3DXMESHTYPE_PMESH = 2, D3DXMESHTYPE_PATCHMESH = 3 };

struct D3DXMESHDATA {
    D3DXMESHDATATYPE Type = D3DXMESHTYPE_MESH;
    ID3DXMesh* pMesh = nullptr;
};

struct D3DXMATERIAL {
    D3DMATERIAL9 MatD3D;
    char* pTextureFilename;
};

// Effect instances are not read from X files here; the record exists for the allocator's shape.
struct D3DXEFFECTINSTANCE {
    char* pEffectFilename;
    DWORD NumDefaults;
    void* pDefaults;
};

struct D3DXMESHCONTAINER {
    char* Name = nullptr;
    D3DXMESHDATA MeshData;
    D3DXMATERIAL* pMaterials = nullptr;
    D3DXEFFECTINSTANCE* pEffects = nullptr;
    DWORD NumMaterials = 0;
    DWORD* pAdjacency = nullptr;
    ID3DXSkinInfo* pSkinInfo = nullptr;
    D3DXMESHCONTAINER* pNextMeshContainer = nullptr;
};

class ID3DXAllocateHierarchy {
public:
    virtual HRESULT CreateFrame(const char* name, D3DXFRAME** out) = 0;
    virtual HRESULT CreateMeshContainer(const char* name, const D3DXMESHDATA* mesh, const D3DXMATERIAL* materials,
                                        const D3DXEFFECTINSTANCE* effects, DWORD material_count,
                                        const DWORD* adjacency, ID3DXSkinInfo* skin, D3DXMESHCONTAINER** out) = 0;
    virtual HRESULT DestroyFrame(D3DXFRAME* frame) = 0;
    virtual HRESULT DestroyMeshContainer(D3DXMESHCONTAINER* container) = 0;

protected:
    ~ID3DXAllocateHierarchy() = default;
};

class ID3DXLoadUserData {
public:
    virtual HRESULT LoadTopLevelData(const ID3DXFileData* data) = 0;
    virtual HRESULT LoadFrameChildData(D3DXFRAME* frame, const ID3DXFileData* data) = 0;
    virtual HRESULT LoadMeshChildData(D3DXMESHCONTAINER* container, const ID3DXFileData* data) = 0;

protected:
    ~ID3DXLoadUserData() = default;
};

// Loads the frames (top-level frames become siblings of the first; a top-level mesh gets a frame
// of its own), their meshes with materials and skins, and the animation sets. A damaged file is
// refused with one log line and nothing is left allocated.
HRESULT D3DXLoadMeshHierarchyFromXInMemory(const void* data, DWORD size, DWORD options, IDirect3DDevice9* device,
                                           ID3DXAllocateHierarchy* allocator, ID3DXLoadUserData* user_data,
                                           D3DXFRAME** root, ID3DXAnimationController** controller);

namespace orvane::platform::d3dx {

// The same from a parsed document; `name` labels the log lines.
HRESULT load_mesh_hierarchy(const xfile::document_t& document, std::string_view name, DWORD options,
                            IDirect3DDevice9* device, ID3DXAllocateHierarchy* allocator,
                            ID3DXLoadUserData* user_data, D3DXFRAME** root, ID3DXAnimationController** controller);

} // namespace orvane::platform::d3dx

HRESULT D3DXFrameDestroy(D3DXFRAME* root, ID3DXAllocateHierarchy* allocator);
// Depth first: the frame, its children, then its siblings.
D3DXFRAME* D3DXFrameFind(const D3DXFRAME* root, const char* name);
// Every named frame's TransformationMatrix becomes an output of the controller.
HRESULT D3DXFrameRegisterNamedMatrices(D3DXFRAME* root, ID3DXAnimationController* controller);
UINT D3DXFrameNumNamedMatrices(const D3DXFRAME* root);
