#pragma once
// Smoke: the expanding ring of smoke that explosions, clouds and landings start under themselves,
// and the small puffs dropped behind moving units.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

// Sheds smoke on a ring that widens from the start to the end radius over 0.6 s, one particle every
// period (none for a period of 0); the smoke slows, rises and darkens. Ends at 0.6 s.
class CSmoke : public CCatalogueEffect {
public:
    // The offset velocity (may be null) is added to every particle's motion.
    CSmoke(const D3DXVECTOR3& position, float sizeFactor, float startRadius, float endRadius, std::uint32_t colour,
           const D3DXVECTOR3* offset, double period);

    bool Update(double dt) override;

private:
    struct ring_state_t;
    void emit(const ring_state_t& ring) const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float sizeFactor;
    double period;
    float startRadius;
    float endRadius;
    std::uint32_t colour;
    D3DXVECTOR3 offset;
};

// A ring already a third into its growth (it runs its last 0.4 s).
CSmoke* SpawnSmokeRing(const D3DXVECTOR3& position, std::uint32_t colour, float radius, float sizeFactor = 1.0f);
// A ring of radius `size` a quarter size up, started at the start time.
CSmoke* SpawnSmokeCloud(const D3DXVECTOR3& position, std::uint32_t colour, float size, const D3DXVECTOR3* offset,
                        double startTime);
// One smoke particle swelling and fading, drifting by the velocity when one is given; null when
// it was refused. The caller may set its start age.
CBillboard* SpawnSmokeParticle(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                               const D3DXVECTOR3* velocity);
// Two particles a quarter size up: one of the full size and a smaller one beside it.
void SpawnSmokePuffColored(const D3DXVECTOR3& position, std::uint32_t colour, float size, const D3DXVECTOR3* velocity,
                           double startAge);
// The plain white puff of smoke (the puppets' smoke, the erasing of actors).
void SpawnSmokePuff(const D3DXVECTOR3& position, float size);
// A short column of white smoke: a cloud a quarter size up with its first 0.4 s skipped.
CSmoke* SpawnSmokeColumn(const D3DXVECTOR3& position, float size);

} // namespace efEffect
