#pragma once
// A wall of flame: an open "effect09" cylinder, see-through at its top ring, that changes its
// scale from a start to a target, turns a twentieth of a half turn about its axis and flares in
// and out (in over the first 20 %, out from 60 % along the square), both sides drawn. The fire
// bursts, the fire bombs, the crush and the combo burst raise them.
#include "effect/toolkit/easing.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

class CEffectModel;

namespace efEffect {

struct flame_wall_t {
    D3DXVECTOR3 scale;
    D3DXVECTOR3 scaleTarget;
    EaseFunction scaleEase = &EaseLinear;
    // Its colour; the bottom ring takes the colour's alpha times the factor.
    std::uint32_t colour = 0;
    float bottomAlpha = 1.0f;
    // How many times the texture wraps around.
    float uWraps = 4.0f;
    std::uint32_t segments = 24;
    // The radius of the top ring (the bottom ring's is 1).
    float topRadius = 1.3f;
    double lifetime = 0.0;
    bool depthTest = true;
};

// Draws its spin first; null (and nothing registered) when its mesh cannot be made.
CEffectModel* SpawnFlameWall(const D3DXVECTOR3& base, std::int32_t group, const flame_wall_t& wall);

// A colour's alpha byte times a factor, rounded to the nearest byte and kept within 0..255.
std::uint32_t ScaledAlpha(std::uint32_t colour, float factor);

} // namespace efEffect
