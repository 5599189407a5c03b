#pragma once
// The small cross-shaped twinkle that healing and ice effects scatter: a four-pointed star that
// swells and shrinks once over a faint halo while both fade. Two particles, no effect of its own.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The star is turned by the rotation, the halo never; a delay holds both back, their lifetime
// counting from its end.
void SpawnHealCross(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size, float rotation,
                    double delay);

} // namespace efEffect
