#pragma once
// Two fire spells without an effect of their own: the fire bomb storm throws a fire bomb and raises
// a fire storm on one spot; the fire tornado closes five rings of fire on the ground, winds three
// arms of smoke up around the spot, then lets a smaller bomb and storm erupt there 0.6 s later.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnFireBombStorm(const D3DXVECTOR3& position);
void SpawnFireTornado(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
