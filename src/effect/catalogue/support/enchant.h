#pragma once
// The enchanted unit's aura: while its holder keeps it (and moves it with the unit) it sends up a
// thin sparkle streak every 0.05 s. The streak spawner also serves requests on its own.
#include "effect/catalogue/pattern/anchored_effect.h"

#include <cstdint>

namespace efEffect {

class CEffectEnchant : public CAnchoredEffect {
public:
    // Left unregistered: the holder that asked for it registers it.
    CEffectEnchant(const D3DXVECTOR3& position, std::uint32_t colour, float scale);

    // Streaks for the ticks of this frame; lives until its holder deletes it.
    bool Update(double dt) override;

private:
    float scale;
    std::uint32_t colour;
};

// One streak flying up and outward from a point near the centre. A colour without red, green and
// blue takes the next of seven rainbow colours (kept across every such call), its alpha kept.
void SpawnBallPrimitiveRing(const D3DXVECTOR3& centre, std::uint32_t colour, float spread, float size);

// Starts the rainbow again at its first colour (tests).
void ResetBallPrimitiveRingRainbow();

} // namespace efEffect
