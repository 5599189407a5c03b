#pragma once
// The resonance: seven ground rings in the colours of the rainbow ripple out one after another,
// each with a flat turning band of light and shifting towards the next colour; and the golden
// spark hit with its ground rings, flash, slashes and spark arcs.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

// One ring every 0.09 s until the seventh, then it ends.
class CResonance : public CCatalogueEffect {
public:
    // The counter says how many rings are already out (0 for a new one).
    CResonance(const D3DXVECTOR3& position, float scale, std::int32_t counter);

    bool Update(double dt) override;

private:
    void spawn_ring() const;

    D3DXVECTOR3 position;
    float scale;
    std::int32_t counter;
};

void SpawnSparkHit(const D3DXVECTOR3& position, float size, double delay);

} // namespace efEffect
