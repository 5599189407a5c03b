#pragma once
#include "device/d3d/font_texture.h"

namespace orvane::d3d {

// Rotation (radians, about each quad's centre) and shift of the glyphs an angle tag turns.
struct glyph_transform_t {
    float angle = 0;
    float shift_x = 0;
    float shift_y = 0;
    bool active = false;
};

struct glyph_quad_t {
    float x = 0; // pen position: the top left of the glyph's cell
    float y = 0;
    RECT source{};
    D3DCOLOR colour = 0xFFFFFFFF;
    float scale_x = 1;
    float scale_y = 1;
};

// Draws the source rectangle of the texture at the pen once per offset, in one indexed draw,
// clipped to the clip rectangle.
HRESULT draw_glyph_quad(const font_texture_t& texture, const glyph_quad_t& quad, const RECT& clip,
                        const glyph_transform_t& transform, const POINT* offsets, int offset_count);

// Draws the source rectangle of the texture stretched over the destination rectangle.
HRESULT draw_texture_rect(const font_texture_t& texture, const RECT& destination, const RECT& source, D3DCOLOR colour);

} // namespace orvane::d3d
