#pragma once
// The projection and the quad writing that the screen kinds of particles share.
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_view.h"

// A point projected by the view: pixel position, depth 0..1, rhw and the clip-space W.
struct screen_point_t {
    float x = 0, y = 0, z = 0;
    float rhw = 1;
    float w = 1;
};

// The point through the matrix into clip space and onto the view's viewport, filled in either
// way; false when it lies behind the near plane (clip Z < 0).
bool project_to_screen(const EffectView& view, const D3DXMATRIX& to_clip, const D3DXVECTOR3& position,
                       screen_point_t& out);

// The quad around a centre: offsets left, right, top, bottom from it, turned by the rotation
// (clockwise on screen), written top-left, top-right, bottom-left, bottom-right.
struct screen_quad_t {
    screen_point_t centre;
    float left = 0, right = 0, top = 0, bottom = 0;
    float rotation = 0;
    std::uint32_t diffuse = 0;
    std::uint32_t specular = 0;
    D3DXVECTOR4 uv;
};
void write_screen_quad(const screen_quad_t& quad, BillboardVertex* out);

// Offsets of the anchor by the pivot over half sizes (hw, hh): L, R, T, B.
void pivot_offsets(const D3DXVECTOR2& pivot, float hw, float hh, screen_quad_t& quad);

// The specular word: the fog factor at depth W in the alpha, 0 without fog.
std::uint32_t fog_specular(const EffectView& view, float w);
