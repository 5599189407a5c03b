#pragma once
// The cloud of sparks many impacts throw: "ball_02" sparks inside a ball of 0.8 sizes round the
// point, each drifting out from half to nine tenths of its offset along a random heading while it
// grows from half its size k (0.15 to 1.2, not scaled) to k, over 0.4 s. Group 5, no depth test,
// nothing kept.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// `count` sparks in the colour; each starts at a random moment in the 0.2 s after `delay`. Each
// draws its elevation, azimuth, reach and k, then (once handed over) its start.
void SpawnDriftSparks(const D3DXVECTOR3& position, std::uint32_t colour, float size, int count, double delay);

} // namespace efEffect
