#include "effect/catalogue/elements/fire.h"

#include "effect/catalogue/elements/flame_wall.h"
#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double fire_smoke_period = 0.01;
constexpr double fire_smoke_lifetime = 0.6;
constexpr float fire_smoke_drift = 5.0f;
constexpr double fire_ring_lifetime = 0.7;
constexpr float fire_ring_lift = 0.1f;

} // namespace

CFire::CFire(const D3DXVECTOR3& position, float smokeSize, float ringRadius, float ballSize, float ballSpread,
             std::int32_t ballCount, std::uint32_t fireColour, std::uint32_t ballColour, bool overlay,
             double ballInterval, double ballLifetime)
    : CFire({0.1, 2, 0.5, false}, position, smokeSize, ringRadius, ballSize, ballSpread, ballCount, fireColour,
            ballColour, overlay, ballInterval, ballLifetime)
{
}

CFire::CFire(const timeline_t& timeline, const D3DXVECTOR3& position, float smokeSize, float ringRadius,
             float ballSize, float ballSpread, std::int32_t ballCount, std::uint32_t fireColour,
             std::uint32_t ballColour, bool overlay, double ballInterval, double ballLifetime)
    : CCatalogueEffect(16),
      timeline(timeline),
      position(position),
      smokeSize(smokeSize),
      ringRadius(ringRadius),
      ballInterval(ballInterval),
      ballLifetime(ballLifetime),
      ballSize(ballSize),
      ballSpread(ballSpread),
      ballCount(ballCount),
      fireColour(fireColour),
      ballColour(ballColour),
      overlay(overlay)
{
    assets.LoadTextures({"smoke_00"});
}

bool CFire::Update(double dt)
{
    const std::uint32_t puffs = ticks_in_frame(time, dt, fire_smoke_period);
    for (std::uint32_t k = 0; k < puffs; ++k)
        smoke();
    if (balls < ballCount && ballInterval != 0.0) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, ballInterval);
        for (std::uint32_t k = 0; k < ticks && balls < ballCount; ++k, ++balls)
            ball();
    }
    if (ringRadius > 0.0f && rings < timeline.ringCount) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, timeline.ringPeriod);
        for (std::uint32_t k = 0; k < ticks && rings < timeline.ringCount; ++k, ++rings)
            ring();
    }
    return time < timeline.duration;
}

void CFire::smoke() const
{
    const float size = smokeSize * orvane::random_range(orvane::effect_random(), 0.8f, 1.2f);
    if (timeline.drawnOver)
        SpawnSmokeBillboardNoDepth(position, fireColour, fire_smoke_lifetime, size, true, 0.0, fire_smoke_drift,
                                   group());
    else
        SpawnSmokeBillboard(position, fireColour, fire_smoke_lifetime, size, true, 0.0, fire_smoke_drift, group());
}

// Draws the lifetime, the size, then (once registered) the angle, the reach and the height.
void CFire::ball() const
{
    const double lifetime = effect_between(0.9, 1.1) * ballLifetime;
    const float size = ballSize * orvane::random_range(orvane::effect_random(), 0.75f, 1.25f);
    CBillboard* glow = hand_over("ball_03", new CBillboard(quad_desc(position, size, size, ballColour), lifetime, 5));
    if (!glow)
        return;
    const float a = effect_turn * effect_unit();
    const float reach = effect_range_between(ballSpread, 2.0f * ballSpread);
    const float height = effect_range_between(ballSpread, 1.5f * ballSpread);
    glow->positionTween = {&TweenHop, &EaseLinear, D3DXVECTOR3(reach * std::cos(a), height, reach * std::sin(a)), {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
}

void CFire::ring() const
{
    const float r = ringRadius;
    const D3DXVECTOR3 base = position + D3DXVECTOR3(0.0f, fire_ring_lift, 0.0f);
    const bool depthTest = !timeline.drawnOver;
    SpawnCircleGrowPrimitive(base, fire_ring_lifetime, 1.248f * r, 4.16f * r, fireColour, group(), depthTest);
    SpawnFlameWall(base, group(),
                   {.scale = {0.78f * r, 2.0f * r, 0.78f * r},
                    .scaleTarget = {2.6f * r, 0.5f * r, 2.6f * r},
                    .colour = fireColour,
                    .bottomAlpha = 0.625f,
                    .lifetime = fire_ring_lifetime,
                    .depthTest = depthTest});
}

} // namespace efEffect
