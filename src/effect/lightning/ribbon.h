#pragma once
// Screen-space ribbons through a polyline: every point projected by the effect view, two
// vertices across it along the screen direction through its neighbours, and triangle strips cut
// wherever a point lies behind the camera.
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/screen_quad.h"

#include <cstddef>
#include <cstdint>

struct ribbon_point_t {
    screen_point_t screen;
    bool behind = false;
};

// Projects the points by the view, behind ones too (their values serve their neighbours).
void project_ribbon(const EffectView& view, const D3DXVECTOR3* points, std::size_t count, ribbon_point_t* out);

// The unit direction (depth included) from point i - 1 to i + 1, indices limited to 0..last.
D3DXVECTOR3 ribbon_direction(const ribbon_point_t* points, std::size_t i, std::size_t last);

// Across the point by h pixels: (x - h d.y, y + h d.x) with uLeft, then (x + h d.y, y - h d.x)
// with uRight; both at the point's depth.
void write_ribbon_pair(const screen_point_t& point, const D3DXVECTOR3& d, float h, std::uint32_t colour,
                       std::uint32_t specular, float uLeft, float uRight, float v, BillboardVertex* out);

// The collected vertices of `points` points as one strip of 2n - 2 triangles, drawn only for
// two points or more.
void draw_ribbon_strip(const BillboardVertex* vertices, std::size_t points);

// Sets texture 0 (none for a null texture; a failure is logged) and the pre-transformed format.
void begin_ribbon(D3DTexture* texture);
