#pragma once
// The generic fireball: for its duration it sheds bursts of four fire puffs on a ring (or a shell)
// growing from the start to the end radius; and the standard explosion built on it.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <limits>

namespace efEffect {

class CExplode : public CCatalogueEffect {
public:
    // An end radius of the largest float fills the disc (or ball) of the start radius instead of
    // a growing ring. The particle mask is the puffs' update class and draw mask. A duration of 0
    // ends the effect in its first update without a puff.
    CExplode(const D3DXVECTOR3& position, float endRadius, bool spherical, std::uint32_t colour,
             std::int32_t particleMask, bool depthTest, double duration, float particleSize, float startRadius);

    static constexpr float filled = std::numeric_limits<float>::max();

    bool Update(double dt) override;
    // One puff at the point.
    void EmitParticle(const D3DXVECTOR3& point);

private:
    // A direction on the shell (spherical) or around the ring.
    D3DXVECTOR3 random_heading() const;

    CEffectAssets assets;
    double duration;
    D3DXVECTOR3 position;
    float particleSize;
    float startRadius;
    float endRadius;
    bool spherical;
    std::uint32_t colour;
    std::int32_t particleMask;
    std::int32_t emitted = 0;
    double period;
    bool depthTest;
};

// Two ground rings, two smoke rings and a flat fireball of radius `scale`, with their sounds.
void SpawnExplosion(const D3DXVECTOR3& position, std::uint32_t colour, float scale);

} // namespace efEffect
