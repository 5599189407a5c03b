#pragma once
// The chips a blow knocks loose (ice shards, stones): a small turned quad flying out from the point
// across the upright plane along the square root, fading; group 5, no depth test, up to 0.2 s late.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// `lift` raises the circle the chips fly to by that many times their reach (0: centred on the
// point, 1: resting on it).
void ScatterChip(const char* texture, const D3DXVECTOR3& position, float size, float lift);

} // namespace efEffect
