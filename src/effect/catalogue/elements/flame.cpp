#include "effect/catalogue/elements/flame.h"

#include "effect/catalogue/elements/braked_throw.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"


namespace efEffect {
namespace {

constexpr std::int32_t flame_particle_group = 5;

} // namespace

CFlame::CFlame(double duration, double particleLifetime, double period, const D3DXVECTOR3& position, float halfSize,
               float rise, std::uint32_t colour)
    : CCatalogueEffect(16),
      duration(duration),
      particleLifetime(particleLifetime),
      period(period),
      position(position),
      halfSize(halfSize),
      rise(rise),
      colour(colour)
{
}

bool CFlame::Update(double dt)
{
    const std::uint32_t particles = ticks_in_frame(time, dt, period);
    for (std::uint32_t i = 0; i < particles; ++i)
        SpawnFlameParticle(position, colour, halfSize, rise, particleLifetime);
    return time < duration;
}

void SpawnFlameParticle(const D3DXVECTOR3& position, std::uint32_t colour, float halfSize, float rise,
                        double lifetime)
{
    const float s = halfSize * (0.4f + 0.2f * effect_unit());
    CBillboard* flame =
        hand_over("smoke_00", new CBillboard(quad_desc(position, s, s, colour), lifetime, flame_particle_group));
    if (!flame)
        return;
    const braked_throw_t thrown = draw_braked_throw(halfSize, 5.0f, 2.0f, 0.5f);
    const float elevation = effect_angle_below_turn();
    const float azimuth = effect_angle_below_turn();
    // Only the level part of the drawn direction moves the flame.
    D3DXVECTOR3 d;
    DirectionFromAngles(&d, elevation, azimuth);
    flame->positionTween = braked_motion(thrown, D3DXVECTOR3(d.x * halfSize, 0.8f * rise, d.z * halfSize), lifetime);
    flame->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * s, 2.4f * s}, {}};
    flame->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
}

} // namespace efEffect
