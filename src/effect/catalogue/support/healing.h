#pragma once
// The healing spiral: two strands of small blinking crosses wind up around a unit, burst into a
// fountain of crosses at the top and, in the larger grades, sprinkle pairs of heal crosses around
// it for a few more ticks. The holder may move it and change or end its intensity.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CHealing : public CCatalogueEffect {
public:
    // The radius is where the spiral starts and the fountain's reach; the colour's alpha is the
    // intensity. An afterglow count of 0 ends the effect at its burst; a big cross size above 0
    // adds the large heal cross at the burst.
    CHealing(const D3DXVECTOR3& position, float radius, float height, float sizeFactor, std::uint32_t colour,
             std::int32_t afterglowCount, float bigCrossSize);

    void SetPosition(const D3DXVECTOR3& position) override;
    // The alpha of the crosses made from now on; 0 ends the effect at its next update.
    void SetActive(std::int32_t value) override;
    bool Update(double dt) override;

private:
    // The crosses of the winding tick made at time t.
    void wind(double t) const;
    // The fountain at the top; false when the effect ends there.
    bool burst();
    // The afterglow ticks of this frame; false once the last one is made.
    bool glow(double dt);

    // A cross billboard of the spiral and the fountain (lifetime, size and turn drawn), null when
    // refused.
    CBillboard* make_cross(const D3DXVECTOR3& at) const;
    D3DXVECTOR3 top() const;
    D3DXVECTOR3 middle() const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float radius;
    float height;
    float crossSize;
    // Red, green and blue of the construction colour; its alpha byte is 0.
    std::uint32_t colour;
    std::int32_t intensity;
    bool soundOn = true;
    one_shots_t moments;
    double afterglowClock = 0.0;
    std::int32_t afterglowCount;
    std::int32_t afterglowTicks = 0;
    float bigCrossSize;
};

} // namespace efEffect
