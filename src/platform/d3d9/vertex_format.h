#pragma once
// Flexible vertex formats as vertex declarations, and the vertex counts of primitives.
#include "platform/d3d9/d3d9_types.h"

#include <optional>
#include <vector>

namespace orvane::platform::d3d9 {

// The declaration an FVF stands for (stream 0, in FVF order); none for a format the layer
// cannot draw.
std::optional<std::vector<D3DVERTEXELEMENT9>> fvf_elements(DWORD fvf);
UINT fvf_stride(DWORD fvf);
UINT element_size(BYTE type);

// Vertices (or indices) a primitive run of that length reads; 0 for an unknown type.
UINT vertices_for_primitives(D3DPRIMITIVETYPE type, UINT primitive_count);

} // namespace orvane::platform::d3d9
