#pragma once
// The binding web: five layers of the web picture at random turns and sizes unfolding 0.07 s
// apart over the unit, with their rustle.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnSpiderWeb(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
