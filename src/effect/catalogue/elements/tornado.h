#pragma once
// A whirlwind column over a point: a few hundred level wind quads stacked from the foot to the top,
// winding two turns about the axis, with large glows spinning and shrinking at its middle. Everything
// runs one and a half times as fast as its times are written.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CTornado : public CCatalogueEffect {
public:
    // Six pieces a unit of height; a column lower than a sixth has none but still glows.
    CTornado(const D3DXVECTOR3& position, float radius, float height);

    bool Update(double dt) override;

private:
    void spawn_piece();

    CEffectAssets assets;
    D3DXVECTOR3 position;
    D3DXVECTOR3 centre;
    float radius;
    float height;
    std::int32_t count = 0;
    std::int32_t total;
};

} // namespace efEffect
