#include "effect/catalogue/hits/ground_rings.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {

void SpawnGroundRingPair(const D3DXVECTOR3& position, float size, double lifetime)
{
    for (int i = 0; i < 2; ++i)
        if (CEffectModel* ring = SpawnCylinderModelEx(position, size, 0x506464C8, 0x64C85032, 1.0f, lifetime))
            ring->time = delayed_start(0.07 * i);
}

} // namespace efEffect
