#pragma once
// The revival of a unit: two light pillars and a rain of flickering crosses for a second, a burst of
// healing crosses at 1.2 s, then rising wind swirls until the tenth pair. White or blue.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CRevival : public CCatalogueEffect {
public:
    // The burst makes that many double bursts of healing crosses (none below 1), and one large
    // cross when the big cross size is above 0.
    CRevival(const D3DXVECTOR3& position, std::int32_t burstCount, float bigCrossSize, bool white, float scale);

    bool Update(double dt) override;

private:
    void burst() const;
    // False once the tenth pair is made.
    bool swirl_pair();

    D3DXVECTOR3 position;
    float scale;
    std::int32_t swirlTicks = 0;
    std::int32_t burstCount;
    float bigCrossSize;
    bool white;
    one_shots_t moments;
};

} // namespace efEffect
