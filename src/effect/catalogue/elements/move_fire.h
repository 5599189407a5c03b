#pragma once
// A fireball flying in a straight line from one point to another in a given time: a shrinking
// smoke ball that leaves after-images, with a trail of fire puffs dropped along its path.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CMoveFire : public CCatalogueEffect {
public:
    // Plays no sound until it flies.
    CMoveFire(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour, double travelTime, float size);

    // The ball and its sounds at 0.01 s; a puff every 0.025 s, each where the flight was at the
    // time the Update reckons it; ends at the first puff at or past the end of the flight.
    bool Update(double dt) override;

private:
    void launch() const;
    // The share of the flight done at the time: the whole of it for a flight of no time.
    double flown(double at) const;

    CEffectAssets assets;
    double travelTime;
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
    float size;
    std::uint32_t colour;
    one_shots_t moments;
};

// The flying ball of a fireball: a "smoke" ball of the half size in group 5 that leaves an
// after-image every 0.033 s (each lasting 0.3 s), flies straight to the end and shrinks to
// nothing in the travel time, fading in over its first tenth. Null when it was refused.
CBBAfter* SpawnFlyingSmokeBall(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour,
                               double travelTime, float halfSize);

} // namespace efEffect
