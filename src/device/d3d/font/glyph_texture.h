#pragma once
#include "device/d3d/font/font_texture.h"

namespace orvane::d3d {

// A square glyph texture in the first format the device takes: A8 when stages have constant
// colours, then the luminance-alpha formats (the 8-bit one first for smooth glyphs), then the
// colour formats with alpha.
HRESULT create_glyph_texture(IDirect3DDevice9* device, UINT size, bool antialiased,
                             std::shared_ptr<font_texture_t>& out);

} // namespace orvane::d3d
