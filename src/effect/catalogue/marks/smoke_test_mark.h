#pragma once
// A grey smoke cloud puffing around a point for as long as a holder keeps it: a trio of puffs
// every 0.06 s (divided by its speed) somewhere on a shell around the point, drifting up.
#include "effect/catalogue/marks/floor_mark.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CSmokeTest : public CTintedFloorMark {
public:
    // A speed of 0 (or below) makes no puffs.
    CSmokeTest(const D3DXVECTOR3& position, float size, double speed = 1.0);

    bool Update(double dt) override;

private:
    void puff() const;

    CEffectAssets assets;
    double speed;
};

// A new smoke test of speed 1, left for its holder to register.
CSmokeTest* SpawnSmokeTest(const D3DXVECTOR3& position, float size);

} // namespace efEffect
