#pragma once
// Short skill auras of three rings stacked over the unit at heights 0, s/4 and s/2: purple rings
// spiralling in from around it (388), orange and red rings shrinking late (638), and pink and dark
// rings pulsing twice (648).
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnCircleRise_388(const D3DXVECTOR3& position, float scale);
void SpawnCircleRise_638(const D3DXVECTOR3& position, float scale);
void SpawnCircleRise_648(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
