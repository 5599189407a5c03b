#pragma once
// Where a stone or a fire ball strikes the ground: a narrowing light spike and a ground ring, then
// either flying sparks with a second ring, or two sprays of stone chips; and the spray itself,
// textured particles thrown out and up from around a point under gravity.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Mode 0 makes sparks, any other stones. `width` and `height` size the spike (and everything
// else), `lifetime` is the spike's.
void SpawnStoneImpact(const D3DXVECTOR3& position, std::int32_t mode, double lifetime, float width, float height,
                      bool depthTest);

// `count` particles (none for 0 or less) from a shell 0.2 to 1 `spread` around the position,
// thrown out and up by about `lift` and pulled down by twice it; their alphas scatter about the
// colour's (at most 255); each waits `delay` seconds first.
void SpawnScatterBurst(const char* texture, const D3DXVECTOR3& position, float spread, float lift, float size,
                       std::uint32_t colour, std::int32_t group, std::int32_t count, bool depthTest, double delay);

} // namespace efEffect
