#pragma once
// Two ice balls at a point with scattered glows and heal crosses; the balls shatter at 1 s.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnIceOrb(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
