#pragma once
// How a lit sprite in the 3D scene takes the scene's lights: one material from its colour, and
// one normal for the whole sprite, turned between the eye and the lights that reach its point.
#include "platform/d3d9/device.h"
#include "platform/d3dx/d3dx_math.h"

namespace orvane::scene {

// Diffuse and ambient from the ARGB colour, red, green and blue times the light factor.
D3DMATERIAL9 sprite_material(std::uint32_t colour, float light_factor);

// The normal of a sprite at `point`: toward the eye without a light that reaches it; else
// against the half-way vector between the view and the heaviest light, blended toward the
// lighter ones by their weight (lightness times attenuation).
D3DXVECTOR3 sprite_normal(IDirect3DDevice9& device, const D3DXVECTOR3& point, const D3DXVECTOR3& eye);

} // namespace orvane::scene
