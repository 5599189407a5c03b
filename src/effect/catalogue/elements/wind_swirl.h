#pragma once
// A turning swirl of wind lying level: it grows along the square root and fades, turning one way or
// the other at random.
#include "effect/toolkit/billboard_kinds.h"

namespace efEffect {

// Null when the particle was refused; the caller may delay it through its age.
CPrimitive* SpawnWindSwirl(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float startSize,
                           float endSize, std::int32_t group);
// Two swirls of group 2 at the foot of something rising: one growing from 0.4 to 1 times the size,
// one from 0.2 to 0.7 times it; both wait `delay` seconds.
void SpawnWindSwirlPair(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                        double delay = 0);

} // namespace efEffect
