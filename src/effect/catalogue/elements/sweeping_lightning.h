#pragma once
// Lightning thrown sideways: three travelling bolts run from a point along a heading while a
// hidden rectangle sweeps with them, so the effect lasts as long as they do and reports where
// they are; the fan opens it with a flash and eight short bolts around the same heading.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "core/effect_request.h"

#include <cstdint>

namespace efEffect {

class CLightningVolt : public CCatalogueEffect {
public:
    // Group 5; registered only with the flag (else its holder registers it). Runs `length` units
    // along (sin angle, 0, cos angle) in 0.02 length seconds; the bolts and sounds start here.
    CLightningVolt(const D3DXVECTOR3& anchor, float width, bool registerIt, double startTime, float angle,
                   float length);

    // Ends with its hidden rectangle.
    bool Update(double dt) override;
    // The rectangle twice as high.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    owned_particle_t rectangle;
};

// A truncated count as a whole number, limited to the int range (none for not a number).
std::int32_t truncated_count(double value);
// The bolts' segment count of a sweep of that length: its whole units halved (0: the engine
// chooses).
std::int32_t sweep_segment_count(float length);

// The three travelling bolts of a sweep of that length from one point to another, one wide and two
// thin, running for 0.02 s a unit, starting after the delay.
void SpawnSweepBolts(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float width, float length, double delay);
// One short bolt of a fan (the lightning fan's, the railgun's muzzle): 0.3 s, sized by the scale,
// no depth test, starting after the delay.
void SpawnFanBolt(const char* texture, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float scale, double delay);

// The shine flash and the fan of eight bolts at the request's position around its heading, then
// the sweeping lightning of `value1` units along it, which it answers.
CLightningVolt* SpawnLightningFan(const SEffectRequest& request, bool registerIt);

} // namespace efEffect
