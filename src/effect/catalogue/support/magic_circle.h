#pragma once
// A magic circle of four layered discs that grow and spin into place, the dark ones darkening the
// floor under the bright ones, with a late flash. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

void SpawnMagicCircle(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
