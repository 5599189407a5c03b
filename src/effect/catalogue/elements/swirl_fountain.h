#pragma once
// A whirl of wind lying on the floor, one swirl every 0.1 s of the duration, and a fountain of
// twenty sparks thrown up and falling back.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// A duration under 0.1 s (or none) makes no swirl, only the fountain.
void SpawnSwirlFountain_280(const D3DXVECTOR3& position, float size, double duration);

} // namespace efEffect
