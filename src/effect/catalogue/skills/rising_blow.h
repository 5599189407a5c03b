#pragma once
// The rising blow of the heavy skills (188, 258): ground rings and a flash, the red rotate blow,
// and forty streaks and forty flames rising round it over the first 0.8 s. Laid at once; nothing
// is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// The streaks are drawn over the scene, the flames depth-tested.
void SpawnRisingBlow_188(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
