#pragma once
// A burst of rays around a point: screen-facing streaks pointing away from the centre in random
// directions, one for every interval crossed while the effect lives.
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/spawned_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CConcentrate : public CSpawnedEffect {
public:
    // Registered in group 16, with the two ray textures kept loaded while it lives.
    CConcentrate(const D3DXVECTOR3& centre, float length, float width, std::uint32_t colour, std::int32_t rayGroup,
                 double lifetime, double interval);

    // Emits the rays of the intervals crossed in this step (none for an interval of 0); false
    // once the lifetime has passed.
    bool Update(double dt) override;

    CEffectAssets assets;
    double lifetime;
    // Seconds between two rays.
    double interval;
    D3DXVECTOR3 centre;
    float length;
    float width;
    // The ray colour; each ray's alpha varies.
    std::uint32_t colour;
    std::int32_t rayGroup;

private:
    void EmitRay();
};

} // namespace efEffect
