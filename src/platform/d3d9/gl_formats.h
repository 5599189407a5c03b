#pragma once
// How each Direct3D format is kept in a GL texture.
#include "platform/d3d9/d3d9_types.h"

#include <epoxy/gl.h>

namespace orvane::platform::d3d9 {

enum class upload_conversion_t { none, dxt_to_bgra, a4l4_to_rg };

struct gl_format_t {
    GLenum internal_format;
    GLenum format;
    GLenum type;
    GLint swizzle[4]; // how the texture answers r, g, b, a
    upload_conversion_t conversion;
};

// For textures filled from memory.
gl_format_t texture_format(D3DFORMAT format);
// For render targets: a colour-renderable storage; its texels move as float RGBA.
GLenum render_target_storage(D3DFORMAT format);

} // namespace orvane::platform::d3d9
