#pragma once
// The device work of the developer overlay's text layer.
#include "core/tracemode.h"

#include <memory>

namespace orvane::d3d {

// A font of 14-pixel lines drawing opaque green; none when it cannot be made.
std::shared_ptr<tracemode::font_t> make_debug_font();
// The band as a fan of two untextured triangles; the texture of stage 0 and the FVF come back.
void draw_debug_band(const tracemode::band_vertex_t (&band)[4]);

} // namespace orvane::d3d
