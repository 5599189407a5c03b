#pragma once
// The "hit1" flashes a knife flurry's strikes lay in group 5: growing from nothing along the square
// root, without a rise.
#include "hits/laid_particles.h"

#include "effect/toolkit/easing.h"

#include <vector>

namespace orvane::test {

inline std::vector<const CBillboard*> knife_strike_flashes()
{
    return laid_in_if(5, [](const CBillboard* p) {
        return p->lifetime == 0.2 && p->sizeTween.ease == &EaseSqrt && p->initial.size == D3DXVECTOR2(0, 0) &&
               p->alphaTween.a == 0.0f;
    });
}

} // namespace orvane::test
