#pragma once
// The ground grids of the catalogue's fields: cells 5 units apart around a centre, row a along
// +z and column b along +x, visited row by row from the lowest row, then column by column.
#include "platform/d3dx/d3dx_math.h"

#include <cstdlib>

namespace efEffect {

struct ground_cell_t {
    D3DXVECTOR3 ground;
    int row;
    int column;
    // |row| + |column|: 0 at the centre.
    int ring;
};

// The cells centre + (5 b unit, 0, 5 a unit) with a and b in -span..span and a ring number up to
// `reach` (a reach of 2 span or more takes the whole square); none for a negative span.
template <typename Visit>
void for_each_ground_cell(const D3DXVECTOR3& centre, float unit, int span, int reach, Visit visit)
{
    constexpr float spacing = 5.0f;
    for (int a = -span; a <= span; ++a)
        for (int b = -span; b <= span; ++b) {
            const int ring = std::abs(a) + std::abs(b);
            if (ring > reach)
                continue;
            const D3DXVECTOR3 offset(spacing * float(b) * unit, 0.0f, spacing * float(a) * unit);
            visit(ground_cell_t{centre + offset, a, b, ring});
        }
}

} // namespace efEffect
