#pragma once
// A power-up burst at a height above the caster: sparks converge on the point, flat circles and
// shock rings open there, two bands spin either way round the caster's feet and ten wind rings
// spread on the ground. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnChargeBurst(const D3DXVECTOR3& feet, float height, float scale);

} // namespace efEffect
