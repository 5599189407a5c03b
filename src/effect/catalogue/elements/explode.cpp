#include "effect/catalogue/elements/explode.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/ground_rings.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {

CExplode::CExplode(const D3DXVECTOR3& position, float endRadius, bool spherical, std::uint32_t colour,
                   std::int32_t particleMask, bool depthTest, double duration, float particleSize, float startRadius)
    : CCatalogueEffect(16),
      duration(duration),
      position(position),
      particleSize(particleSize),
      startRadius(startRadius),
      endRadius(endRadius),
      spherical(spherical),
      colour(colour),
      particleMask(particleMask),
      period(spherical ? 0.05 : 0.1),
      depthTest(depthTest)
{
    assets.LoadTextures({"explo_00"});
}

D3DXVECTOR3 CExplode::random_heading() const
{
    D3DXVECTOR3 heading;
    if (spherical)
        return *RandomDirection(&heading);
    const float a = effect_unit() * effect_turn;
    return D3DXVECTOR3(std::cos(a), 0, std::sin(a));
}

bool CExplode::Update(double dt)
{
    if (duration == 0.0)
        return false;
    const std::uint32_t periods = ticks_in_frame(time, dt, period);
    if (endRadius == filled) {
        for (std::uint32_t i = 0; i < 4 * periods; ++i) {
            // Spread evenly over the disc, not gathered at its centre.
            const float d = std::sqrt(effect_unit()) * startRadius;
            EmitParticle(position + random_heading() * d);
        }
    } else {
        for (std::uint32_t j = 0; j < periods; ++j) {
            // Each period's burst at the radius of that period's own time.
            const double at = (time - dt + double(j) * period) / duration;
            const float R = startRadius + (endRadius - startRadius) * float(at);
            for (int i = 0; i < 4; ++i) {
                const D3DXVECTOR3 heading = random_heading();
                const float k = 1.2f - 0.4f * effect_unit();
                EmitParticle(position + heading * (k * R));
            }
        }
    }
    return emitted == 0 || time < duration;
}

void CExplode::EmitParticle(const D3DXVECTOR3& point)
{
    const std::uint32_t v = effect_word();
    const std::uint32_t alpha = std::uint32_t(std::floor(double(colour >> 24) * double(100 + v % 100) / 255.0));
    const float spin = effect_unit() * effect_turn;
    const double lifetime = 0.6 + 0.3 * double(effect_unit());
    const SBillboardDesc desc(point, 0.0f, 0.0f, spin, (colour & 0x00FFFFFFu) | (alpha << 24), {0, 0, 1, 1});
    CBillboard* puff = hand_over("explo_00", new CBillboard(desc, lifetime, 5));
    ++emitted;
    if (!puff)
        return;
    // Invisible until its first update.
    puff->current.colour &= 0x00FFFFFFu;
    puff->positionTween = {&TweenOffset3, &EaseLinear, D3DXVECTOR3(0, effect_unit() * 0.4f * particleSize, 0), {}};
    const float m = (0.7f + 0.7f * effect_unit()) * particleSize;
    puff->sizeTween = {&TweenLerp2, &EaseQuarterRoot, {m, m}, {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.6f};
    puff->updateMask = EffectOverlay ? 2 : particleMask;
    puff->drawMask = particleMask;
    puff->depthTest = depthTest;
}

void SpawnExplosion(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
{
    const float s = scale;
    SpawnGroundRingPair(position, 2.4f * s, 0.6);
    for (int i = 0; i < 2; ++i)
        SpawnSmokeRing(position + D3DXVECTOR3(0, 0.125f * s, 0), 0x78F0F0F0, 1.2f * s);
    new CExplode(position, s, false, colour, -1, false, std::min(0.1 * s, 0.8), std::max(3.8f, std::min(0.7f * s, 6.5f)),
                 0.0f);
    orvane::effect::play_sound("ef060");
    orvane::effect::play_sound("ef061");
}

} // namespace efEffect
