#pragma once
// Two smoke-only markers that run their fixed timelines from construction: the failed item's dense
// cloud around the unit for 1.2 s, and the blind marker's ten coloured bursts, one per tenth of a
// second.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CBatFailItem : public CCatalogueEffect {
public:
    // The size is the unit of every offset and puff, the height factor stretches heights. Its
    // three sounds come when its own time passes 0.01 s, so a delayed start delays them.
    CBatFailItem(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t smokeColour);

    bool Update(double dt) override;

private:
    CEffectAssets assets;
    D3DXVECTOR3 position;
    float size;
    float heightFactor;
    std::uint32_t smokeColour;
    one_shots_t sounds;
};

class CBatBlind : public CCatalogueEffect {
public:
    // A burst in the first update and in every later frame that crosses a 0.1 s boundary (one
    // however many it crosses); it ends with the tenth. `bursts` counts those already made.
    CBatBlind(const D3DXVECTOR3& position, float scale, std::uint32_t colour, std::int32_t bursts);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float scale;
    std::uint32_t colour;
    std::int32_t bursts;
};

} // namespace efEffect
