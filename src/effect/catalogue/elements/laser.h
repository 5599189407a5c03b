#pragma once
// A straight laser beam shot level from a point: a strip whose texture flows along it, swelling
// in, holding and thinning out over the beam's time, while rings and flared cylinders keep
// bursting at the muzzle until 90 % of it.
#include "effect/catalogue/pattern/catalogue_effect.h"

namespace efEffect {

class CLaser : public CCatalogueEffect {
public:
    // Along (sin a, 0, cos a) for the angle a. Group 16; lives `duration` seconds; the beam is
    // made at once and runs its own life. A width of 0 makes no beam (its texture rectangle would
    // divide by it); the muzzle bursts still come.
    CLaser(const D3DXVECTOR3& position, float angle, float length, float width, double duration);

    bool Update(double dt) override;

private:
    double duration;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float width;
};

} // namespace efEffect
