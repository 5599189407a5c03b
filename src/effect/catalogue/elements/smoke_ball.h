#pragma once
// The billowing smoke ball: puffs of three around a point, fifty a second at the normal rate,
// alternating between two colours, for 1 / rate seconds.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CSmokeBall : public CCatalogueEffect {
public:
    // Only the colours' RGB is used; each puff draws its own alpha. Rate 1 is the normal speed.
    CSmokeBall(const D3DXVECTOR3& position, std::uint32_t firstColour, std::uint32_t secondColour, double rate);

    bool Update(double dt) override;

private:
    void emit_puff();

    CEffectAssets assets;
    D3DXVECTOR3 position;
    std::uint32_t firstColour;
    std::uint32_t secondColour;
    double rate;
    // Set: the next puff takes the first colour.
    bool toggle = false;
};

// The smoke ball of a request: 600 puffs blown towards the camera over a growing disc from 0.5 s
// on, the centre first, and the smoke ball puffing at the spot.
void SpawnSmokeBall(const D3DXVECTOR3& position);

} // namespace efEffect
