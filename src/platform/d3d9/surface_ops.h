#pragma once
// Fills and copies on the memory copies of surfaces, in any lockable format.
#include "platform/d3d9/resources.h"

namespace orvane::platform::d3d9 {

bool rect_inside(const RECT& rect, const D3DSURFACE_DESC& desc);
RECT whole_rect(const D3DSURFACE_DESC& desc);

void fill_memory(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour);
// Same-format copy of `source_rect` to `dest_point` (block aligned for compressed formats).
void copy_memory(const IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest, POINT dest_point);
// Scaling copy with format conversion; point or linear filter as Direct3D samples texel centres.
void stretch_memory(const IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                    const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter);

} // namespace orvane::platform::d3d9
