#pragma once
// The mark of a critical blow: two large slash strokes turned towards the camera, at 0.01 s and
// 0.15 s, each with a ring, three flashes and a scatter of sparks, over a cloud of rays converging
// on the hit point. It ends with its second stroke.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CCriticalHit : public CCatalogueEffect {
public:
    // The size is the unit of the whole mark; the slash colour tints the strokes and their rings,
    // the flash colour the first two flashes of each stroke.
    CCriticalHit(const D3DXVECTOR3& position, float size, std::uint32_t slashColour, std::uint32_t flashColour);

    bool Update(double dt) override;

private:
    // The next stroke, turned to the camera as it is now.
    void lay_stroke();
    D3DXVECTOR3 stroke_axis(bool first) const;
    void SpawnFlashes() const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float size;
    std::uint32_t slashColour;
    std::uint32_t flashColour;
    std::int32_t strokes = 0;
};

} // namespace efEffect
