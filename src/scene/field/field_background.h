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
// Where the background's pixels go: over the whole cleared frame, or behind what the opaque
// floor has drawn (at the far plane, tested against the depth the floor left).
enum class background_place_t { over_frame, behind_floor };

// Draws the image by the setting's form over the rectangle, lighting, fog and depth writes off
// and both faces drawn. Over the frame: afterwards wrapping samplers, the lighting and fog
// given, depth test and writes on and the cull mode as it was. Behind the floor: in the frame's
// texture stages, and every state the draw touches put back as it was.
void DrawFieldBackground(D3DTexture& image, D3DCOLOR colour, const core::SFieldSetting& setting, const RECT& rect,
                         DWORD lighting, DWORD fog, background_place_t place = background_place_t::over_frame);
// Draws the background the frame left waiting behind the floor, if one waits.
void DrawFieldBackgroundBehindFloor();

} // namespace orvane::scene
