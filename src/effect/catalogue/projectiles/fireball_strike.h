#pragma once
// The fireball strike: a flash and a spray of smoke at the thrower, a burning ball flying
// straight to the target in the flight time with a trail of smoke, and a row of five fire bursts
// across the target when it lands.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CFireball : public CCatalogueEffect {
public:
    // Registers itself, throws the shrinking ball at once and plays the launch sounds.
    CFireball(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour, double travelTime, float size);

    // A smoke puff every 0.025 s where the flight was at that tick; the update that reaches the
    // travel time still lays its puffs (the last may lie a little beyond the end) and answers false.
    bool Update(double dt) override;

private:
    double travelTime;
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
    float size;
    std::uint32_t colour;
};

// The whole strike in the colours of the variant (1 red, 4 yellow, 5 violet, 7 blue, any other
// white) at the size, landing after the flight time.
void SpawnFireballStrike(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size, std::int32_t variant,
                         double flightTime);
// The red and the blue strike of size 3.
void SpawnFireballStrike_78(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flightTime);
void SpawnFireballStrike_79(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flightTime);

} // namespace efEffect
