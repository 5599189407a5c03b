#pragma once
// Meshes of the scene objects come in through field maps of their own, under the field-detail
// reduction, with the material text beside the mesh when there is one.
#include "platform/d3dx/d3dx_math.h"

#include <string>

namespace orvane::scene {
class CFieldMap;
}

namespace pellis {

struct field_map_load_t {
    // Read the mesh's material text (its name with "txt") when that file exists.
    bool side_text = true;
    void* caller_value = nullptr;
    const D3DXMATRIX* placement = nullptr;
    bool unique = false;
};

// The mesh of the data name (category 21) in a new field map, or null (the map let go) when it
// does not load.
orvane::scene::CFieldMap* load_field_map(const char* name, const field_map_load_t& how);

} // namespace pellis
