#pragma once
#include "platform/gdiplus/bitmap.h"

#include <memory>

namespace orvane::d3d {

// The one picture every glyph is drawn into; it only grows (with a margin, never below 256 ×
// 256) so that drawing a glyph allocates nothing in the common case.
std::shared_ptr<platform::gdiplus::bitmap_t> get_render_bitmap(int width, int height);
void release_render_bitmap();

} // namespace orvane::d3d
