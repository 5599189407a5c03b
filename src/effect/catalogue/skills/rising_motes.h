#pragma once
// The glow beside the drains: 120 motes that rise from a disc around a point, one every hundredth
// of a second.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Mote alpha trunc(0.6 trunc(A^2 / 255)) of the colour's alpha A; plays "ef077b".
void SpawnRisingMotes(const D3DXVECTOR3& position, std::uint32_t colour, float radius, std::int32_t group);
// The violet motes of 83 and 314.
void SpawnRisingMotes_314(const D3DXVECTOR3& position, float radius);

} // namespace efEffect
