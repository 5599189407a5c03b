#include "effect/catalogue/hits/twinkle_bom.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t twinkle_group = 5;
constexpr double twinkle_sparks_from = 0.6;
constexpr double twinkle_spark_period = 0.15;
constexpr double twinkle_end = 0.9;

} // namespace

CTwinkleBom::CTwinkleBom(const D3DXVECTOR3& position, std::uint32_t colour, float radius, double duration,
                         float scale)
    : CCatalogueEffect(16),
      duration(duration),
      position(position),
      scale(scale),
      colour(colour),
      radius(radius)
{
}

bool CTwinkleBom::Update(double dt)
{
    if (!started) {
        started = true;
        flash();
        flash();
    }
    if (time >= twinkle_sparks_from * duration)
        for (std::uint32_t tick = ticks_in_frame(time, dt, twinkle_spark_period * duration); tick > 0; --tick)
            for (int i = 0; i < sparks_per_period; ++i)
                spark();
    return time < twinkle_end * duration;
}

void CTwinkleBom::flash() const
{
    SBillboardDesc desc = quad_desc(position, 0.5f * scale, 0.5f * scale, colour);
    desc.rotation = effect_unit() * effect_turn;
    CBillboard* glow = hand_over("explo_00", new CBillboard(desc, duration, twinkle_group));
    if (!glow)
        return;
    glow->sizeTween = {&TweenLerp2, &EaseSqrt, {scale, scale}, {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
    glow->depthTest = false;
}

// A spark half way out along its random direction, drifting to 0.9 of its distance.
void CTwinkleBom::spark() const
{
    const float e = effect_unit() * effect_turn;
    const float z = effect_unit() * effect_turn;
    const D3DXVECTOR3 away(std::cos(z) * std::cos(e), std::sin(e), std::sin(z) * std::cos(e));
    const float d = std::sqrt(effect_unit()) * radius;
    const float m = (0.35f * effect_unit() + 0.05f) * scale;
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(position + away * (0.5f * d), 0.5f * m, 0.5f * m,
                                                                      colour),
                                                            twinkle_sparks_from * duration, twinkle_group));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseLinear, position + away * (0.9f * d), {}};
    spark->sizeTween = {&TweenLerp2, &EaseSqrt, {m, m}, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    spark->depthTest = false;
}

} // namespace efEffect
