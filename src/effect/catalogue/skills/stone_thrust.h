#pragma once
// The directed thrust with stones of the heavy skills (62, 192): stones thrown along the heading
// from a ring facing it and burst in the x-y plane, rings and a flash standing on the heading, the
// spark burst and the thrust hit. Laid at once; nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// The heading is (sin a, 0, cos a): with a = 0 the thrust points along +z.
void SpawnStoneThrust_192(const D3DXVECTOR3& position, float scale, float angle);

} // namespace efEffect
