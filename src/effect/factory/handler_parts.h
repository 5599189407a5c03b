#pragma once
// Pieces several numbered effects build alike.
#include "platform/d3dx/d3dx_math.h"

namespace orvane::effect {

// Two orange "circle_11" rings lying on the ground (the second 0.08 s late) and a white
// "circle_04" flash, 0.4 s each.
void spawn_ground_rings(const D3DXVECTOR3& position, float ring_size, float flash_size);

} // namespace orvane::effect
