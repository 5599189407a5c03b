#pragma once
// A one-shot heavy blow: flashes, a ball burst, three rings, shards, a cloud of sparks and two
// rings facing the camera. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnHeavyImpact(const D3DXVECTOR3& position, float size);

} // namespace efEffect
