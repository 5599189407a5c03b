#include "effect/factory/handler_parts.h"

#include "effect/toolkit/eased_spawns.h"

namespace orvane::effect {

void spawn_ground_rings(const D3DXVECTOR3& position, float ring_size, float flash_size)
{
    SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, ring_size, 0x64C86432, nullptr);
    if (CPrimitive* late = SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, ring_size, 0x64C86432, nullptr))
        late->age = -0.08;
    SpawnPrimitiveEaseSqrt("circle_04", 0.4, position, flash_size, 0x64FFFFFF, nullptr);
}

} // namespace orvane::effect
