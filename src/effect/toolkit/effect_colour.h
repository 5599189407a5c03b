#pragma once
// Colour words of the particles (ARGB, alpha in the top byte) and the fog factor that
// pre-transformed vertices carry in their specular alpha.
#include "effect/registry/effect_fog.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

// trunc(value x 255) of a value limited to 0..1 (not a number: 0).
std::uint32_t unit_to_byte(float value);
// The same rounded: trunc(value x 255 + 0.5); 255 from 1 up, 0 from 0 down and for not a number.
std::uint32_t rounded_unit_byte(float value);
// Each byte trunc(component x 255): a << 24 | r << 16 | g << 8 | b.
std::uint32_t ColorFromFloat4(float r, float g, float b, float a);
// R, G, B, A of the colour word, each byte / 255.
D3DXVECTOR4 ColorToFloat4(std::uint32_t argb);
// Alpha kept; each colour byte c becomes c x a / 255 (remainder dropped).
std::uint32_t PremultiplyColor(std::uint32_t argb);
// The colour with its alpha byte replaced by the fog factor at that depth (limited to 0..1,
// times 255, truncated); unchanged for a mode other than 1 to 3.
std::uint32_t FogFactor(const EffectFog& fog, float depth, std::uint32_t argb);
