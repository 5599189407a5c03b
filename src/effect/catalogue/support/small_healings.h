#pragma once
// The healing spiral's small grade in its two colours, and the healing rain that falls before it:
// lights dropping to the floor and crosses shown lower as the rain goes on, the spiral 0.3 s late.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Ids 20 and 392: the blue spiral of the radius and height, crosses at 0.9, no afterglow.
void SpawnHealing_20(const D3DXVECTOR3& position, float radius, float height);
// Ids 24 and 604: the same in violet.
void SpawnHealing_24(const D3DXVECTOR3& position, float radius, float height);
// Id 390: forty lights and forty crosses, one of each every 0.02 s over a disc of 1.3 scales, from
// about 1.4 heights up; then the violet spiral.
void SpawnHealingRain_390(const D3DXVECTOR3& position, float scale, float height);

} // namespace efEffect
