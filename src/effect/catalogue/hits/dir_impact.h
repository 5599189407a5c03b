#pragma once
// A forward thrust: a long red cone of light along a direction at once, then four blue spikes
// (one every 0.07 s) and eight red cones marching forward along it (one every 0.04 s); the effect
// ends with the eighth cone.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CDirImpact : public CCatalogueEffect {
public:
    // The direction is not normalised here.
    CDirImpact(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float length);

    // Ends with the eighth cone, or at once when a spike's or a cone's mesh cannot be made.
    bool Update(double dt) override;

private:
    bool add_spike() const;
    bool add_marching_cone() const;

    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float length;
    int coneCount = 0;
    int spikeCount = 0;
};

} // namespace efEffect
