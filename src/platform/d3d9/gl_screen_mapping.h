#pragma once
// How Direct3D's screen reaches GL's. The vertex stage hands Direct3D's clip space (depth 0 to w,
// rows top-down) to GL through `to_gl_clip`: with clip control GL takes the depth as it is and
// the rows as they are (upper-left origin) or flipped (lower-left origin); without it the stage
// flips the rows and maps the depth itself.
//
// Direct3D gives a pixel whose centre lies exactly on a triangle's edge to the triangle when the
// edge is a top or a left one. GL leaves that rule to the implementation, so a probe looks for a
// mapping in which the rasteriser follows it; where there is none, screen vertices are nudged off
// the centres and the fragment stage corrects what was interpolated.
#include <string>

namespace orvane::platform::d3d9 {

enum class clip_mapping_t { as_is, flip_rows, flip_rows_and_depth };

struct screen_mapping_t {
    clip_mapping_t clip = clip_mapping_t::flip_rows_and_depth;
    bool nudge_edges = true;
};

// The GLSL function `vec4 to_gl_clip(vec4)` of a mapping.
std::string to_gl_clip_source(clip_mapping_t mapping);

// Sets the current context's clip control for a mapping.
void apply_clip_mapping(clip_mapping_t mapping);

// Draws the probe in the current context with each mapping it allows (the clip-control ones only
// with clip control) and answers the first whose pixels follow Direct3D's rule, else one to
// nudge with. Leaves no object of its own behind and the framebuffer, program, buffer and vertex
// array bindings at zero; the caller applies the mapping.
screen_mapping_t choose_screen_mapping(bool clip_control);

// Devices made afterwards trust a rasteriser that passes the probe (the default), or always
// nudge; tests draw both ways.
void allow_rasteriser_fill_rule(bool allowed);

} // namespace orvane::platform::d3d9
