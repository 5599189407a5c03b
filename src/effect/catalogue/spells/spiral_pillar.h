#pragma once
// The world's end's companions: a pillar of spinning wind rings with a spiral of twinkling
// crosses rising round it and two cure fountains (421); a magic circle turning from red to green
// while light columns run out along the points of a star and round its rim (423).
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnSpiralPillar(const D3DXVECTOR3& position, float scale);
void SpawnUpper_423(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
