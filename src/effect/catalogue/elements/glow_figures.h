#pragma once
// Figures of glows inside rings that blink at random: a sphere of glows lighting up from its
// bottom pole upward, and a circle of glows turned to face the camera. Neither keeps an effect.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

enum class glow_figure { sphere, halo };

// The glows' and rings' colour of a variant (1 to 7); any other variant takes the last colour.
// Variant 7 is the one where the figures differ: the sphere takes the last colour for it.
std::uint32_t glow_figure_colour(glow_figure figure, std::int32_t variant);

// Thirty rows of six glows on a sphere of the scale's radius, lit upward over 0.4 s and all out at
// 1.6 s, in three blinking rings that show from 0.4 s; four sounds, two of them 0.4 s late.
void SpawnGlowSphere(const D3DXVECTOR3& position, std::int32_t variant, float scale);
// Sixty glows on a circle of the scale's radius facing the camera as it is now, in three blinking
// rings, all for 0.6 s; silent.
void SpawnGlowHalo(const D3DXVECTOR3& position, std::int32_t variant, float scale);

} // namespace efEffect
