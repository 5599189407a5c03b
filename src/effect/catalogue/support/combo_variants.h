#pragma once
// The combo burst in the colours of a variant, always on the units' overlay.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Id 5: variants 1 to 7 have their colour pairs (7 repeats 2), any other is grey; the overlay
// switch is off afterwards.
void SpawnCombo_5(const D3DXVECTOR3& position, std::int32_t variant, float scale);

} // namespace efEffect
