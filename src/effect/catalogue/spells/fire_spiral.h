#pragma once
// A double spiral of fire bursts closing in on the target and ending in a great fire at the
// centre, then a swirl of wind, blast rings and a flash (428; 666 at twice the speed: only the
// start delays shrink); and the fast spiral followed by three rings of fire bursts (667).
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Every delay is divided by the speed; nothing is made for a speed of 0 or below.
void SpawnFireSpiral(const D3DXVECTOR3& position, float scale, double speed);
void SpawnFire(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
