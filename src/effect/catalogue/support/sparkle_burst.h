#pragma once
// The sparkle burst: a ring flash, a healing cross and 32 blinking sparkles thrown out over the
// half of a sphere that faces the viewer.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnSparkleBurst(const D3DXVECTOR3& position, float size);

} // namespace efEffect
