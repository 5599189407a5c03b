#pragma once
// The lightning strike of the heavy skills (202): ground rings and a flash, the blue rotate attack,
// a thunder ball and thirty bolts out of the point starting over the first 0.8 s, with "ef810"
// three times 0.3 s apart. Laid at once; nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnLightningStrike(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
