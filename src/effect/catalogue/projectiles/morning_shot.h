#pragma once
// The frying-pan shot: a pan drops 40 units onto the target point in half a second and bursts
// there twice, 0.12 s apart, with rings, flashes, balls and slashes.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

class CMorningShot : public CCatalogueEffect {
public:
    // The falling pan, as wide and high as the scale.
    CMorningShot(const D3DXVECTOR3& position, float scale);

    // The first burst with its rings and sounds at 0.5 s, the second at 0.62 s, in the first
    // frame that reaches each; ends with the second.
    bool Update(double dt) override;

private:
    // The balls, the circle flash and the slashes of each burst.
    void burst(float size) const;

    double burstTime = 0.5;
    D3DXVECTOR3 position;
    float scale;
    one_shots_t moments;
};

} // namespace efEffect
