#pragma once
// The whole texture, mirrored at random across and along: two raw draws, the lowest bit of each.
#include "effect/toolkit/effect_draws.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

inline D3DXVECTOR4 random_mirrored_uv()
{
    const float across = float(effect_word() & 1u);
    const float along = float(effect_word() & 1u);
    return {across, along, 1.0f - across, 1.0f - along};
}

} // namespace efEffect
