#pragma once
// Grey crosses that rise, spin and blink around a point, one every 0.2 s, for as long as a holder
// keeps the mark.
#include "effect/catalogue/marks/floor_mark.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CTwinkle : public CTintedFloorMark {
public:
    CTwinkle(const D3DXVECTOR3& position, float size);

    bool Update(double dt) override;

private:
    void spawn_cross() const;

    CEffectAssets assets;
};

// A new twinkle, left for its holder to register.
CTwinkle* SpawnTwinkle(const D3DXVECTOR3& position, float size);

} // namespace efEffect
