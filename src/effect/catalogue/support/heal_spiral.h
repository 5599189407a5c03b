#pragma once
// The heal spiral: two strands of sparkles wind up around a unit for 0.7 s. The ball form ends
// there; the cross form bursts into a fountain of crosses at the top and may go on with pairs of
// heal crosses around the unit, one pair every 0.05 s.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CHeal : public CCatalogueEffect {
public:
    // `reach` scales the spiral's radius and height and the crosses' distances, `size` the
    // particles. The cross form makes `bursts` pairs of heal crosses after its fountain (none for
    // a count of 0 or below).
    CHeal(float reach, float size, const D3DXVECTOR3& position, std::uint32_t colour, std::int32_t bursts,
          bool crossForm);

    void SetPosition(const D3DXVECTOR3& position) override;
    // 0 ends the effect at its next update; any other value changes nothing.
    void SetActive(std::int32_t value) override;
    bool Update(double dt) override;

private:
    // The pair of sparkles of the spiral tick made at time t.
    void wind(double t) const;
    // The fountain of 32 crosses at the top; false when the effect ends with it.
    bool fountain();
    // This frame's pairs of heal crosses; false once the last is made.
    bool scatter(double dt);
    // A cross sparkle blinking with the colour's alpha (lifetime, size and turn drawn).
    CBillboard* cross_sparkle(const D3DXVECTOR3& at) const;

    CEffectAssets assets;
    bool scattering = false;
    D3DXVECTOR3 position;
    float reach;
    float size;
    std::uint32_t colour;
    std::uint32_t rgb;
    std::int32_t alpha;
    std::int32_t bursts;
    std::int32_t burstsMade = 0;
    bool crossForm;
    bool stop = false;
};

} // namespace efEffect
