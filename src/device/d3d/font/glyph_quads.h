#pragma once
#include "device/d3d/font/font_texture.h"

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

// Queues the source rectangle of the texture at the pen once per offset, clipped to the clip
// rectangle. Queued glyphs of one texture and stage state go in one indexed draw, made at
// `flush_glyph_quads`, which the device calls itself before anything else that could change
// what they draw (so text drawn call after call, with nothing else between, shares its draws); a
// glyph may join the draw of earlier glyphs of its texture and state when nothing queued between
// them overlaps it. A failure of an earlier draw made here comes back here; one made by the
// device is logged.
HRESULT draw_glyph_quad(const font_texture_t& texture, const glyph_quad_t& quad, const RECT& clip,
                        const glyph_transform_t& transform, const POINT* offsets, int offset_count);

// Draws the queued glyphs. Whoever changes device state or a glyph texture's texels while
// glyphs wait calls this first.
HRESULT flush_glyph_quads();

// Queues the source rectangle of the texture stretched over the destination rectangle, after
// the queued glyphs.
HRESULT draw_texture_rect(const font_texture_t& texture, const RECT& destination, const RECT& source, D3DCOLOR colour);

// Draws the queued glyphs if any of them reads the texture, which is about to go.
void forget_glyph_texture(const font_texture_t& texture);

} // namespace orvane::d3d
