#pragma once
// A row of ice spikes bursting out of the ground one after another along a level direction, one
// needle every 0.05 s: two spikes that shatter as their 0.5 s end, two glows, wind swirls and
// ground circles, and a sound each; the shatter's sounds close it.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CIceNeedle2 : public CCatalogueEffect {
public:
    // Registered in group 5. `count` needles, the first at the origin, 1.5 scales apart.
    CIceNeedle2(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, std::uint32_t count, float scale);

    // The needles of every 0.05 s tick of the frame, each spike aged to its own due time; from
    // 0.5 s the closing sounds in every update; ends at 0.5 s plus 0.05 s a needle after the first.
    bool Update(double dt) override;

private:
    void make_needle(std::uint32_t i);

    CEffectAssets assets;
    D3DXVECTOR3 origin;
    D3DXVECTOR3 direction;
    float scale;
    std::uint32_t made = 0;
    std::uint32_t count;
};

} // namespace efEffect
