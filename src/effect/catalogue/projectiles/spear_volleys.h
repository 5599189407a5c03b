#pragma once
// Attacks that throw many weapons at once, each a fire spear: only the three points of each path
// and its timing are worked out here, and the sounds scheduled.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Nine burning spears fanned over half a turn behind the thrower, launched one after another at
// the target from 2.0 to 2.8 s, all trailing fire from 1.6 s, each ending in a fire burst of the
// scale.
void SpawnFireSpearVolley(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target, float scale);
// Thirty spears and swords fanning out from high above the caster and falling on a disc round it.
void SpawnSpearRain(const D3DXVECTOR3& caster, float scale);
// Sixty spears and swords raised beyond the thrower that fall on a disc round the target.
void SpawnSpearBarrage(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target, float scale);

} // namespace efEffect
