#pragma once
// A lightning burst under a pillar of light: the pillar's beam, glows and bolts, then for 0.4 s
// forked bolts thrown out in the plane facing the camera and flickering balls in the horizontal
// plane, while bands and discs pulse at the foot.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CHoumeizan : public CCatalogueEffect {
public:
    // Registered in group 16; the pillar, rings and sounds are made at once.
    CHoumeizan(const D3DXVECTOR3& position, float size);

    // A band and a disc per 0.08 s tick, then a burst per 0.02 s tick; ends with the twentieth
    // burst.
    bool Update(double dt) override;

    std::int32_t Bursts() const { return bursts; }

private:
    void LayBandAndDisc() const;
    void ThrowBurst(const D3DXMATRIX& toCamera) const;

    D3DXVECTOR3 position;
    float size;
    std::int32_t bursts = 0;
};

} // namespace efEffect
