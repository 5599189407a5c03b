#pragma once
#include "platform/d3d9/d3d9_types.h"
#include "platform/gdiplus/bitmap.h"

namespace orvane::d3d {

// Turns the drawn coverage at the top left of the picture (the 6-bit green field of its RGB 565
// pixels) into white glyph texels of the format, coverage in alpha; uncovered texels become 0.
// A contrast of 60-99 raises the coverage to the power contrast / 100; 0 copies it.
// Formats without glyph texels are left unchanged.
void copy_glyph_coverage(D3DFORMAT format, const D3DLOCKED_RECT& destination, const platform::gdiplus::bitmap_t& source,
                         int width, int height, int contrast);

} // namespace orvane::d3d
