#pragma once
// Thrown wind blades: a spinning "wind_00" sickle flying from the thrower to the target in the
// flight time, and the bursts they end in.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The impact burst that waits for the blades: rings, a flash, balls, shards and sparks in its
// first update after the delay, then it ends. Group 16; registers itself.
class CReppa : public CCatalogueEffect {
public:
    CReppa(const D3DXVECTOR3& position, float size, double delay);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float size;
};

// One blade lying flat from `from` to `to`, arriving as its life of `flightTime` ends, starting
// `delay` seconds late. It turns three times backwards on its way, about a point half a size off
// its centre.
void SpawnWindBlade(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, std::uint32_t colour,
                    double flightTime, double delay);
// One blade of size 3 with its sound, and the impact at the target laid to start as the blade
// arrives: a gold sword flash, or a blue or pink burst.
void SpawnWindBladeHit(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, bool blue, bool swordFlash,
                       double flightTime);
// The blue blade hit, a size of 0 made 5.
void SpawnWindBladeHit_612(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, bool swordFlash,
                           double flightTime);

} // namespace efEffect
