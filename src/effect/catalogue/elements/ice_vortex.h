#pragma once
// A one-shot ice vortex: ten flat blue rings collapse onto the point one after another, six arms of
// grey smoke spiral in while they rise, and cross sparkles close in from the rim towards a point
// above it. Nothing is kept: everything lives by its own lifetime (about 1.8 s in all).
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnIceVortex(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
