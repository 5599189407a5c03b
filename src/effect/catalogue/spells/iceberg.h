#pragma once
// A map-sized ice spell: an animated iceberg field model rises out of the ground at the target while
// ice sparkles fly around its growing summit, a frost ring pulses and rings flash on its top; at
// 4.9 s it shatters in ice shards, blinking crosses and rising dust turned to the viewer; 6.8 s.
// It holds the effects' camera work while it lives.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/toolkit/effect_field_map.h"

namespace efEffect {

class CIceberg : public CCatalogueEffect {
public:
    // The model "ice04" scaled by the extents at the position; S sizes the particles. Plays
    // "ef077b" whether or not the model loads.
    CIceberg(const D3DXVECTOR3& position, const D3DXVECTOR3& extents, float spellScale);

    // False at once without a model and from 6.8 s on.
    bool Update(double dt) override;

    const EffectFieldMap& Model() const { return holder; }

private:
    void frost_ring() const;
    void growth_sparkles(double previous, std::uint32_t ticks) const;
    void summit() const;
    void top_flash() const;
    void shatter() const;
    void dust(double previous, std::uint32_t ticks) const;

    EffectFieldMap holder;
    D3DXVECTOR3 position;
    float spellScale;
    float radius;
    float height;
    big_spell_end_t end;
};

} // namespace efEffect
