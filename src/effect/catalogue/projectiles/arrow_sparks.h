#pragma once
// What a flying arrow throws off its path, and the sparkle of an arrow's impact.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {

// An "effect06" streak thrown sideways and back from the point, stretched along its motion; the
// colour's alpha is not used (each streak draws its own). Null when its batch refused it.
CPrimitive* SpawnArrowStreak(const D3DXVECTOR3& point, const D3DXVECTOR3& direction, const D3DXVECTOR4& colour,
                             float widthFactor, float sparkSize);
// A short "effect09" ring on the direction, white at its top to sky blue at its bottom, widening
// and stretching along it. Null when its mesh cannot be made.
CEffectModel* SpawnArrowRing(const D3DXVECTOR3& point, const D3DXVECTOR3& direction, const D3DXVECTOR4& colour,
                             float sparkSize);
// 24 "ball_03" sparkles of the colour's red, green and blue bursting mostly upward, and a short
// light of the colour.
void SpawnImpactSparkle(const D3DXVECTOR3& position, std::uint32_t colour, float size);

} // namespace efEffect
