#pragma once
// A burst of 24 sparks flying out from a point in random directions; fire and forget.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Only the colour's red, green and blue are used: each spark draws its own alpha. The spread is
// the unit of how far they fly.
void SpawnSparkScatter(const D3DXVECTOR3& centre, std::uint32_t colour, float spread);

} // namespace efEffect
