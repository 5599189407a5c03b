#pragma once
// The cloud a status marker shows on a unit: every 0.04 s of its fixed 1.2 s a tick, first
// smoke puffs falling in around a point above the unit, then rising bubbles. The markers differ in
// when the bubbles start and in how the shell is sized and stretched.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

// One smoke triple of a status marker: three puffs on a shell around a point five sizes above the
// unit's point (heights stretched by the height factor), drifting back to the axis and down.
void SpawnStatusSmoke(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t colour);

class CStatusCloud : public CCatalogueEffect {
public:
    bool Update(double dt) override;

protected:
    // The size is the unit of every offset and particle; the height factor stretches heights and
    // rises; the bubbles go to the particle group given from `bubblesFrom` seconds on.
    CStatusCloud(const D3DXVECTOR3& position, float size, float heightFactor, double bubblesFrom,
                 std::uint32_t smokeColour, std::uint32_t bubbleColour, std::int32_t particleGroup);

private:
    void emit_bubble() const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float size;
    float heightFactor;
    double bubblesFrom;
    std::uint32_t smokeColour;
    std::uint32_t bubbleColour;
    std::int32_t particleGroup;
};

} // namespace efEffect
