#include "effect/catalogue/elements/fire_breath.h"

#include "effect/catalogue/elements/braked_throw.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/palettes.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>


namespace efEffect {
namespace {

constexpr double breath_speed = 100.0;
constexpr double breath_puff_period = 0.01;
constexpr double breath_puff_lifetime = 0.4;
constexpr std::int32_t breath_puff_group = 3;
constexpr double breath_emitter_gap = 0.2;
constexpr int breath_streams = 5;
constexpr float breath_fan_step = 3.14159265f / 10.0f;
// Ten seconds of emitters a stream at most, as the single streams of the factory: a span beyond
// any breath's would otherwise make emitters without end.
constexpr double breath_most_emitters = 50.0;

} // namespace

CFireBreath::CFireBreath(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale, std::uint32_t colour,
                         double startTime)
    : CCatalogueEffect(16, registration::self, startTime),
      start(start),
      end(end),
      scale(scale),
      colour(colour)
{
    const D3DXVECTOR3 path = end - start;
    duration = double(D3DXVec3Length(&path)) / breath_speed;
}

bool CFireBreath::Update(double dt)
{
    // A target at the mouth has no way to run: nothing to drop, and no share of it to divide by.
    if (!(duration > 0.0))
        return false;
    const std::uint32_t puffs = ticks_in_frame(time, dt, breath_puff_period);
    for (std::uint32_t i = 0; i < puffs; ++i) {
        const double f = tick_stamp(time, dt, breath_puff_period, i) / duration;
        const D3DXVECTOR3 point = start + (end - start) * float(f);
        const float s = scale * orvane::random_range(orvane::effect_random(), 0.7f, 0.8f);
        // Puffs grow from a fifth of their size at the mouth to the whole at the target.
        SpawnBreathPuff(point, s * (0.8f * float(f) + 0.2f), colour, breath_puff_group, breath_puff_lifetime);
    }
    return duration > time;
}

void SpawnFireBreath(const D3DXVECTOR3& origin, const D3DXVECTOR3& target, float scale, std::int32_t variant,
                     double span)
{
    const std::uint32_t colour = orvane::effect::breath_colours(variant);
    const auto emitters = std::int32_t(std::fmin(std::fmax(span / breath_emitter_gap, 1.0), breath_most_emitters));
    const D3DXVECTOR3 reach = target - origin;
    for (int k = 0; k < breath_streams; ++k) {
        D3DXMATRIX turn;
        D3DXMatrixRotationY(&turn, float(k - breath_streams / 2) * breath_fan_step);
        D3DXVECTOR3 turned;
        D3DXVec3TransformNormal(&turned, &reach, &turn);
        for (std::int32_t j = 0; j < emitters; ++j)
            new CFireBreath(origin, origin + turned, scale, colour, delayed_start(breath_emitter_gap * j));
    }
    orvane::effect::play_sound("ef064");
    orvane::effect::play_sound("ef063");
}

void SpawnBreathPuff(const D3DXVECTOR3& position, float halfSize, std::uint32_t colour, std::int32_t group,
                     double lifetime)
{
    const float s = halfSize * (0.4f + 0.2f * effect_unit());
    CBillboard* puff = hand_over("smoke", new CBillboard(quad_desc(position, s, s, colour), lifetime, group));
    if (!puff)
        return;
    const braked_throw_t thrown = draw_braked_throw(halfSize, 2.0f, 1.5f, 0.5f);
    puff->positionTween = braked_motion(thrown, D3DXVECTOR3(0.0f, 0.0f, 0.0f), lifetime);
    puff->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * s, 2.4f * s}, {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
}

} // namespace efEffect
