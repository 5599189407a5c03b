#pragma once
// The effects a holder moves by their anchor: setting the position replaces the anchor point, the
// first thing the class keeps, and nothing else. One setter for every class anchored this way.
#include "effect/catalogue/pattern/catalogue_effect.h"

namespace efEffect {

class CAnchoredEffect : public CCatalogueEffect {
public:
    void SetPosition(const D3DXVECTOR3& position) override { anchor = position; }

protected:
    CAnchoredEffect(std::int32_t group, const D3DXVECTOR3& anchor, registration who = registration::self,
                    double startTime = 0.0)
        : CCatalogueEffect(group, who, startTime), anchor(anchor)
    {
    }

    D3DXVECTOR3 anchor;
};

} // namespace efEffect
