#pragma once
// What the field frame draws behind its scene: the background image in one of its four forms,
// or the plain background colour.
#include "core/field_setting.h"
#include "platform/d3d9/d3d9_types.h"

class D3DTexture;

namespace orvane::scene {

namespace field_background {
inline constexpr int flat = 0;
inline constexpr int pipe = 1;
inline constexpr int sphere = 2;
inline constexpr int landscape = 3;
} // namespace field_background

// A colour of 0-1 channels as bytes, each clamped and rounded.
D3DCOLOR FieldColourOf(const D3DCOLORVALUE& colour);
// The "@bg_color" colour, or the fallback when it is 0, each channel scaled by the brightness.
D3DCOLOR FieldBackgroundColour(const core::SFieldSetting& setting, D3DCOLOR fallback);
// Draws the image by the setting's form over the rectangle, lighting, fog and depth off for the
// draw; afterwards wrapping samplers, the lighting and fog given, depth test and writes on.
void DrawFieldBackground(D3DTexture& image, D3DCOLOR colour, const core::SFieldSetting& setting, const RECT& rect,
                         DWORD lighting, DWORD fog);

} // namespace orvane::scene
