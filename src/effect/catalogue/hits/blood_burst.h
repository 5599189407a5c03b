#pragma once
// The blood of a heavy blow: a large splat on the point at once and 24 small ones thrown around
// it from 0.28 s on, one every 0.02 s; and a single large drop. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// All 25 splats are made even at size 0 (of size 0).
void SpawnBloodBurst(const D3DXVECTOR3& position, float size);
void SpawnBloodDrop(const D3DXVECTOR3& position, float size);

} // namespace efEffect
