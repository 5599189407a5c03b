#pragma once
// Two animated explosions at a point from the 4 x 4 sheet "explo_16", one in draw group 2 and one
// in group 5: each plays its sixteen frames over its lifetime and holds the last.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// A negative start age shows nothing until it has counted up to 0.
void SpawnExplosionSprites(const D3DXVECTOR3& position, bool depthTest, double lifetime, float halfSize,
                           double startAge);

} // namespace efEffect
