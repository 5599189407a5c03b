#pragma once
// A Mesh data object turned into what the hierarchy loader hands the allocator: the drawable
// mesh, its materials, adjacency and skin information, and the children it did not understand.
#include "platform/d3dx/d3dx_hierarchy.h"

#include <string>
#include <vector>

namespace orvane::platform::d3dx::xfile {

struct mesh_parts_t {
    mesh_parts_t() = default;
    mesh_parts_t(const mesh_parts_t&) = delete;
    mesh_parts_t& operator=(const mesh_parts_t&) = delete;
    ~mesh_parts_t();

    ID3DXMesh* mesh = nullptr;
    ID3DXSkinInfo* skin = nullptr;
    std::vector<D3DXMATERIAL> materials;
    std::vector<std::string> texture_names; // what materials[i].pTextureFilename points into
    std::vector<DWORD> adjacency;
    std::vector<const data_object_t*> other_children;
};

// Fails with `reason` set for counts, indices or references that do not hold.
HRESULT build_mesh(const data_object_t& object, const document_t& document, DWORD options,
                   IDirect3DDevice9* device, mesh_parts_t& out, const char*& reason);

// A top-level object of that type and name, for `{ Name }` references.
const data_object_t* find_named(const document_t& document, std::string_view type, std::string_view name);

} // namespace orvane::platform::d3dx::xfile
