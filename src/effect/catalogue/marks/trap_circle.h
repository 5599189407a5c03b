#pragma once
// The glowing circle of a trap or a special cell: a dark shadow under turning rings, slow pulses
// and rising sparkles, renewed by the ticks of each frame so that it glows steadily.
#include "effect/catalogue/marks/floor_mark.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

// How a trap's circle looks besides its colour, size and intensity.
struct trap_circle_look_t {
    // The group of the rings, pulses and sparkles; the shadow always lies in group 2.
    std::int32_t lightGroup = 5;
    std::uint32_t shadowColour = 0x78000000;
    const char* sparkleTexture = "ball_02";
    // The share of the intensity-scaled alpha the rings take.
    double ringShare = 0.6;
    // A domed trap marker lays neither pulses nor sparkles.
    bool pulsesAndSparkles = true;
};

// The particles of a trap circle for the span (elapsed - step, elapsed]: a shadow every 0.2 s, a
// ring and a sparkle every 0.1 s and a pulse every 0.6 s, in that order. The k-th tick of a kind
// starts aged by the step less k periods, so later ticks of a long span start later.
void SpawnTrapCircle(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t intensity,
                     double elapsed, double step, const trap_circle_look_t& look = {});

class CCircleTrap : public CTintedFloorMark {
public:
    // Already a second old: its first second of particles is laid at once, so it shows its steady
    // state from the start (the older of them end at the batches' next update).
    CCircleTrap(const D3DXVECTOR3& position, float size);

    bool Update(double dt) override;

private:
    CEffectAssets assets;
};

} // namespace efEffect
