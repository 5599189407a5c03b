#pragma once
// The glaciation: 25 ice crystals grow out of a point one every 0.01 s, each along its own
// direction of a fixed hemisphere, with glows, heal crosses and a swirl of wind at the foot; at
// the duration they all shatter, and the effect ends 1.9 s later.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_assets.h"

#include <array>
#include <cstdint>
#include <vector>

namespace efEffect {

// Straight up, then rings of 3, 6, 9 and 6 unit directions at 67.5°, 45°, 22.5° and level.
extern const std::array<D3DXVECTOR3, 25> kHemisphereDirections;

class CGlaciation : public CCatalogueEffect {
public:
    // The crystals live until `duration`; `size` scales everything; the effect waits `delay`
    // seconds first (its sounds too).
    CGlaciation(const D3DXVECTOR3& centre, double duration, double delay, float size);

    bool Update(double dt) override;
    // The hidden rectangle, unchanged, until the crystals shatter.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void blow_wind() const;
    void grow_crystal();

    CEffectAssets assets;
    owned_particle_t rectangle;
    double duration;
    D3DXVECTOR3 centre;
    float size;
    std::uint32_t crystalsMade = 0;
    one_shots_t moments;
};

// The glaciation of ids 146 and 147: one unit nearer than the request, 1.3 s, the request's scale.
CGlaciation* SpawnGlaciation_146(const SEffectRequest& request);

} // namespace efEffect
