#pragma once
// The cure of a bad status: a short fountain of spinning crosses and balls, leaving after-images,
// that rise around the unit; and the cure shower, a rain of stretching drops before a wide cure.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CCureBadStatus : public CCatalogueEffect {
public:
    // A quarter of the scale is the size unit. A spread above 1 starts the particles on a disc of
    // that radius on the ground, otherwise in a ball around the unit. A black colour (no red, green
    // or blue) draws in particle group 2 instead of 5.
    CCureBadStatus(const D3DXVECTOR3& position, std::uint32_t colour, float spread, float scale,
                   double startTime = 0.0);

    bool Update(double dt) override;

private:
    // One cross and one ball sharing a lifetime and a base size.
    void batch() const;
    D3DXVECTOR3 start_point() const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float sizeUnit;
    float spread;
    std::uint32_t colour;
    bool tinted;
};

// The white cure at a unit.
void SpawnCureWhite(const D3DXVECTOR3& position, float scale);
// Sixty drops falling on a disc of the scale's radius, then a wide white cure 0.6 s later.
void SpawnCureShower(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
