#pragma once
// The railgun: a charged shot fired sideways. Sounds, two flashes and volleys of short bolts fan
// out at the muzzle, then a long beam stretches out to the side and pulses for the shot's time
// while rings and flattening cylinders ripple around its origin; blue or orange.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

namespace efEffect {

class CRailgun : public CCatalogueEffect {
public:
    // Group 16; lives `duration` seconds. Only the sign of the direction picks the side (negative:
    // -x); its value tilts the rings and cylinders. A width of 0 makes no beam (its texture
    // rectangle would divide by it); the rings and cylinders still come.
    CRailgun(const D3DXVECTOR3& anchor, float width, bool blue, double duration, float direction, float length);

    // A ring and a cylinder every 0.05 s until 90 % of the duration; ends with the hidden
    // rectangle.
    bool Update(double dt) override;
    // The rectangle twice as high.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void Pulse();

    owned_particle_t rectangle;
    double duration;
    D3DXVECTOR3 anchor;
    float direction;
    float width;
    bool blue;
};

// The whole shot from a request: position, scale, direction (the side), `value1` (the time) and
// `value2` (blue unless 0). Answers the beam, registered, which the factory hands back for 104.
CRailgun* SpawnRailgun(const SEffectRequest& request);

} // namespace efEffect
