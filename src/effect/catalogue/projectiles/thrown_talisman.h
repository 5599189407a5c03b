#pragma once
// A paper talisman thrown at a target: it spins in and sticks at a slant, then either holds and
// glows with a flash (sealed) or drops away.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The talisman's colour by variant 1-7, white for any other; the throw starts after `delay`
// seconds. Answers the time it has landed: delay + 0.7.
double SpawnTalisman(const D3DXVECTOR3& position, std::int32_t variant, bool sealed, double delay, float scale);

} // namespace efEffect
