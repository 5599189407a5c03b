#pragma once
// A map-sized earth spell: for four and a half seconds rocks rise spinning out of the ground
// around the target, from 0.55 s to 6 s stone bursts and explosions go off among them, with
// rumbles at 2 and 4 s; 7.5 s. It holds the effects' camera work while it lives.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/toolkit/effect_assets.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CCatastrophe : public CCatalogueEffect {
public:
    // Keeps "explo_16" loaded for its explosions while it lives.
    CCatastrophe(const D3DXVECTOR3& position, float spellScale);

    bool Update(double dt) override;

    std::int32_t Blasts() const { return blasts; }

private:
    void rock() const;
    void blast();

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float spellScale;
    std::int32_t blasts = 0;
    big_spell_end_t end;
};

} // namespace efEffect
