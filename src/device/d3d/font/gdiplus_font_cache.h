#pragma once
#include "platform/gdiplus/font.h"

#include <cstddef>
#include <memory>

namespace orvane::d3d {

// The rasteriser's fonts by description, at most 32 kept (least recently used go first).
// Empty while the rasteriser is not running or when no font can be made.
std::shared_ptr<platform::gdiplus::font_t> get_gdiplus_font(const LOGFONTA& description);
void release_gdiplus_fonts();
std::size_t gdiplus_font_count();

} // namespace orvane::d3d
