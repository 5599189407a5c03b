#pragma once
// The columns of the ball novas laid in group 5: warm quads standing on their foot.
#include "hits/laid_particles.h"

#include <vector>

namespace orvane::test {

inline bool is_nova_column(const CBillboard* p)
{
    return p->initial.colour == 0x64C86432u && p->initial.pivot == D3DXVECTOR2(0, 1);
}

inline std::vector<const CBillboard*> nova_columns()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (is_nova_column(p))
            found.push_back(p);
    return found;
}

} // namespace orvane::test
