#pragma once
// Thirty soft balls rising from a disc around a point, one every 0.01 s; fire and forget.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The balls start dimmed to 60 % of the colour's alpha and brighten back to the colour; the radius
// sizes the disc, the balls and their rise.
void SpawnBall02Trail(const D3DXVECTOR3& centre, std::uint32_t colour, float radius, std::int32_t group, double delay);

} // namespace efEffect
