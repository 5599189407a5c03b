#pragma once
// A flame: a short-lived emitter that throws flame particles from one point at a fixed period
// until its duration; the ground flame starts one for each of its columns.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CFlame : public CCatalogueEffect {
public:
    CFlame(double duration, double particleLifetime, double period, const D3DXVECTOR3& position, float halfSize,
           float rise, std::uint32_t colour);

    bool Update(double dt) override;

private:
    double duration;
    double particleLifetime;
    double period;
    D3DXVECTOR3 position;
    float halfSize;
    float rise;
    std::uint32_t colour;
};

// One "smoke_00" flame particle (group 5): it leaves the point sideways in a random direction,
// brakes, climbs 0.8 of the rise plus half its lift and swells to 2.4 times its size.
void SpawnFlameParticle(const D3DXVECTOR3& position, std::uint32_t colour, float halfSize, float rise,
                        double lifetime);

} // namespace efEffect
