#pragma once
// A heavy field model dropped onto the target: it falls 25 units in 0.5 s, squashes on impact
// with smoke and two flat shock rings, rests, and fades out by 1.5 s.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_field_map.h"

#include <memory>

namespace efEffect {

struct marl_strike_t {
    double fallTime;
    double squashTime;
    double fadeTime;
    // The model's scale at rest, and the request's size the impact is measured by.
    float modelScale;
    float size;
    D3DXVECTOR3 target;
    float dropHeight;
    // Radians about the vertical, and a further turn per unit of fall progress.
    float heading;
    float spin;
};

class CMarlStrike : public CCatalogueEffect {
public:
    // Takes the holder over once constructed (a constructor that throws leaves it with the
    // caller); one without a loaded model ends the strike at its first update.
    CMarlStrike(EffectFieldMap* model, const marl_strike_t& strike);

    bool Update(double dt) override;

private:
    void place(double t) const;
    void land() const;

    std::unique_ptr<EffectFieldMap> model;
    marl_strike_t strike;
    one_shots_t impact;
};

} // namespace efEffect
