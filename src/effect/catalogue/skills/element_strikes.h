#pragma once
// The element strikes: one element's piece bursting at the target, at levels 2 and 3 further
// pieces in pairs to its left and right along world x, weaker and later the further out; and the
// short triple flash of white circles.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Elements 1-4, 6 and 7 at level 1, 2 or 3; any other element makes neither pieces nor sounds.
void SpawnElementStrike(const D3DXVECTOR3& position, std::int32_t element, float strength, std::int32_t level);
void SpawnFlashPulse(const D3DXVECTOR3& position, float size);

} // namespace efEffect
