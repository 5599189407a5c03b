#pragma once
// A map-sized storm: a tornado field model fades in from the top down over the target, the field
// darkens, lightning strikes inside the funnel and rocks rise spinning from the ground, then the
// tornado fades out from the bottom up; 7 s. It holds the effects' camera work while it lives.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/toolkit/effect_field_map.h"

namespace efEffect {

class CTempest : public CCatalogueEffect {
public:
    // The model "eftest_tornad" scaled by S at the position, invisible at first; plays "ef077b"
    // only when the model loads.
    CTempest(const D3DXVECTOR3& position, float spellScale);

    // False at once without a model and from 7 s on; nothing before 0.8 s.
    bool Update(double dt) override;

    const EffectFieldMap& Model() const { return holder; }
    float FunnelRadius() const { return radius; }
    float FunnelHeight() const { return height; }

private:
    void fade_funnel(double u);
    void bolts() const;
    void rock() const;

    EffectFieldMap holder;
    D3DXVECTOR3 position;
    float spellScale;
    float radius = 0.0f;
    float height = 0.0f;
    big_spell_end_t end;
};

} // namespace efEffect
