#pragma once
// The knife flashes laid so far: thin quads widening linearly from nothing while their height goes.
#include "hits/laid_particles.h"

#include <vector>

namespace orvane::test {

inline std::vector<const CBillboard*> knife_flashes()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (p->lifetime == 0.2 && p->sizeTween.ease == &EaseLinear && p->initial.size.x == 0 &&
            p->sizeTween.a.y == 0 && p->sizeTween.a.x != 0)
            found.push_back(p);
    return found;
}

} // namespace orvane::test
