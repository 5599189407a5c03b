#pragma once
// Effects that stand for themselves on the screen by a hidden rectangle grown to its full half
// size almost at once (sixteenth root) and kept for their whole life: the blizzard with its
// rectangle, the black hole. The rectangle is reported unchanged; an effect without one reports
// nothing.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <cstdint>
#include <vector>

namespace efEffect {

class CGrowingRectangleEffect : public CCatalogueEffect {
public:
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

protected:
    using CCatalogueEffect::CCatalogueEffect;

    // The rectangle at the position, growing to the half size over the lifetime (group 5).
    void grow_rectangle(const D3DXVECTOR3& position, float halfSize, double lifetime);
    // Ages the rectangle by this frame; false once it has ended (or there is none).
    bool age_rectangle(double dt);

    owned_particle_t rectangle;
};

// A registered ring at the position growing to the half size as the rectangles do, showing at once
// and fading over the last fifth of its life; no depth test. Null when refused.
CBillboard* SpawnGrowingRing(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour, float halfSize,
                             double lifetime, std::int32_t group);

} // namespace efEffect
