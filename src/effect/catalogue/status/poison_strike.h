#pragma once
// The poison strike: a green slash triple with streaks and shards above the unit, then the poison
// cloud on it.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Id 395: the strike 1.4 scales up, its streaks and shards 0.025 s late, two hit sounds, then the
// poison cloud of the scale.
void SpawnPoisonStrike(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
