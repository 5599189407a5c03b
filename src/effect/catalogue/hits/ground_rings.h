#pragma once
// The pair of flat rings widening on the ground under a blow: blue inside to orange outside, the
// second 0.07 s after the first.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnGroundRingPair(const D3DXVECTOR3& position, float size, double lifetime);

} // namespace efEffect
