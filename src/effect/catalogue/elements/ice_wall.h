#pragma once
// The advancing ice wall: six waves of crystal groups 0.01 s apart march along a direction, three
// groups side by side in each, every crystal living until 0.8 s, when they shatter together.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CIce : public CCatalogueEffect {
public:
    // `step` spaces the waves and the groups of a wave; `size` scales the crystals and all around
    // them.
    CIce(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float step, float size);

    bool Update(double dt) override;

private:
    void raise_wave();
    void raise_group(const D3DXVECTOR3& centre);

    CEffectAssets assets;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    // The direction turned a quarter about the vertical.
    D3DXVECTOR3 side;
    float size;
    float step;
    std::uint32_t waves = 0;
    // Runs on across groups, so each group leaves out another of the four satellite directions.
    std::uint32_t satellites = 0;
};

// The wall marching along (sin angle, 0, cos angle).
CIce* SpawnIce(const D3DXVECTOR3& position, float angle, float size, float step);

} // namespace efEffect
