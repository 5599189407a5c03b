#pragma once
// The poison marker on a unit: a short cloud of smoke puffs around it, then rising bubbles; it
// runs its fixed 1.2 s from construction and nothing outside stops it early. The spawners pair it
// with its sounds, a ball burst or a smoke column.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CBatPoison : public CCatalogueEffect {
public:
    // The size is the unit of every offset and particle; the height factor stretches heights and
    // rises; the bubbles go to the particle group given.
    CBatPoison(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t smokeColour,
               std::uint32_t bubbleColour, std::int32_t particleGroup);

    bool Update(double dt) override;

private:
    // The point at radius sizes along the direction around a centre lift sizes up (heights
    // stretched by the height factor).
    D3DXVECTOR3 on_shell(const D3DXVECTOR3& direction, float radius, float lift) const;
    void emit_smoke() const;
    void emit_bubble() const;

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float size;
    float heightFactor;
    std::uint32_t smokeColour;
    std::uint32_t bubbleColour;
    std::int32_t particleGroup;
};

// The green marker with its two sounds.
void SpawnPoisonMarker(const D3DXVECTOR3& position, float scale);
// The marker with a green ball burst.
void SpawnPoisonBurst(const D3DXVECTOR3& position, float scale);
// A larger marker and burst over a green smoke column already 0.4 s into its emission.
void SpawnPoisonCloud(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
