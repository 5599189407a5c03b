#include "effect/catalogue/hits/wave_impact.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {

CWaveImpact::CWaveImpact(double ringLifetime, double period, const D3DXVECTOR3& position, float size,
                         std::uint32_t colourA, std::uint32_t colourB, std::int32_t limit, std::int32_t count)
    : CCatalogueEffect(16),
      ringLifetime(ringLifetime),
      period(period),
      position(position),
      size(size),
      colourA(colourA),
      colourB(colourB),
      limit(limit),
      count(count)
{
}

bool CWaveImpact::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, period); k > 0; --k) {
        SpawnCylinderModelEx(position, size, colourA, colourB, 1.0f, ringLifetime);
        if (++count >= limit)
            return false;
    }
    return true;
}

} // namespace efEffect
