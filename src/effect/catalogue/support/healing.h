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

protected:
    // The crosses wind (or rise) over 7/15 s in ticks of 1/150 s; the burst ends that time and
    // the afterglow ticks every 0.05 s after it.
    static constexpr double winding_time = 7.0 / 15.0;
    static constexpr double winding_tick = 1.0 / 150.0;
    static constexpr double afterglow_tick = 0.05;
    static constexpr std::uint32_t burst_bit = 1;

    // A small cross's look, drawn in this order: its lifetime, half size and turn.
    struct cross_look_t {
        double lifetime;
        float size;
        float rotation;
    };
    cross_look_t draw_cross_look() const;
    // A small cross of that look at the point (group 5, aging half again as fast as the clock),
    // null when refused.
    CBillboard* make_cross(const D3DXVECTOR3& at, const cross_look_t& look) const;
    // The turn back or on by up to a turn, then the blink, that every small cross gets.
    void turn_and_blink(CBillboard& cross) const;
    // The end of the burst: false when no afterglow follows; else the big heal cross with its
    // sound, or the plain burst sound.
    bool finish_burst() const;
    // A heal cross in the colour made opaque, turned by an eighth of a turn.
    void heal_cross_at(const D3DXVECTOR3& at, double lifetime, float size) const;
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

private:
    // The crosses of the winding tick made at time t.
    void wind(double t) const;
    // The fountain at the top; false when the effect ends there.
    bool burst();
    // The afterglow ticks of this frame; false once the last one is made.
    bool glow(double dt);

    D3DXVECTOR3 top() const;
};

} // namespace efEffect
