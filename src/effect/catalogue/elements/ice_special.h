#pragma once
// The ice special: a tall pillar of eighteen single-cluster ice needles in six rows of three, the
// top row first and each lower row 0.04 s later, and a controller whose one rectangle stands for
// the whole pillar until it ends at 1.2 s.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <vector>

namespace efEffect {

class CIceSpecial : public CCatalogueEffect {
public:
    // Left for its holder to register. `top` is the pillar's top point, `width` its half width
    // unit.
    CIceSpecial(const D3DXVECTOR3& top, float height, float width, double startTime);

    bool Update(double dt) override;
    // The pillar's rectangle, unchanged, while it stands.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    D3DXVECTOR3 top;
    float height;
    float width;
    // The one hidden rectangle, made in the first update; null once it has ended.
    owned_particles_t rectangles;
};

// Raises the needles (registered, each waiting for its row) and answers the pillar's controller,
// which starts at the request's start time.
CIceSpecial* SpawnIceSpecial(const SEffectRequest& request);

} // namespace efEffect
