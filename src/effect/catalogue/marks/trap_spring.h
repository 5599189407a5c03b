#pragma once
// A trap springing: the web and ring flash once while six webs burst outwards, 0.1 s apart.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnTrapSpring_279(const D3DXVECTOR3& position, float size);

} // namespace efEffect
