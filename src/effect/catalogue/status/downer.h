#pragma once
// The marker of a falling ability: sixty streaks in its colour rain down around the unit, closing
// in a little, one every 0.015 s; it ends with the sixtieth. Moving it moves where later streaks
// start; nothing stops it early.
#include "effect/catalogue/pattern/anchored_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CDowner : public CAnchoredEffect {
public:
    // The height unit sets the start height and the fall, the radius unit the rain's radius and
    // the streaks' size. Its two sounds play at once.
    CDowner(const D3DXVECTOR3& position, std::uint32_t colour, float heightUnit, float radiusUnit);

    bool Update(double dt) override;

private:
    void spawn_streak() const;

    CEffectAssets assets;
    float heightUnit;
    float radiusUnit;
    std::uint32_t colour;
    std::int32_t streaks = 0;
};

// The red and the orange markers, and the blue one under a shower of crosses blinking from the top
// down.
void SpawnDownerRed(const D3DXVECTOR3& position, float scale);
void SpawnDownerOrange(const D3DXVECTOR3& position, float scale);
void SpawnDownerCrosses(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
