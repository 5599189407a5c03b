#pragma once
// A puff of flame smoke that fire effects trail or scatter: thrown out level in a random direction,
// braking, rising and swelling as it fades.
#include "effect/toolkit/billboard.h"

namespace efEffect {

// The puff's path depends on the fraction of its lifetime only, never on the lifetime itself; the
// extra velocity (may be null) moves it by exactly that vector over its life. A lifetime of 0 or
// less leaves it where it starts. Null when the particle was refused; the caller may change it.
CBillboard* SpawnFirePuff(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                          const D3DXVECTOR3* extraVelocity, double lifetime);

} // namespace efEffect
