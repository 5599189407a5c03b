#include "effect/catalogue/skills/god_power.h"

#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_model.h"

#include <array>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double power_ring_spacing = 0.15;
constexpr double power_approach_life = 0.3;
constexpr double power_return_life = 0.4;
constexpr double power_ball_period = 0.02;
constexpr double power_ring_period = 0.1;
constexpr double power_ball_life = 0.4;
constexpr std::int32_t power_balls = 24;
constexpr std::int32_t power_return_rings = 3;
constexpr std::int32_t power_ring_layer = 5;
constexpr std::uint32_t power_strike_bit = 1;

constexpr std::array<std::uint32_t, 12> power_ball_palette{
    0x64FFFFFFu, 0x6464FA14u, 0x6432C832u, 0x646464C8u, 0x643232C8u, 0x64643296u,
    0x64969632u, 0x64C86432u, 0x64C85032u, 0x64C83232u, 0x64C86496u, 0x64FFFFFFu};

// A white ring transparent at its top, stood on the direction; null when its mesh cannot be made.
CEffectModel* power_ring(const D3DXVECTOR3& at, const D3DXVECTOR3& scale, const D3DXVECTOR3& direction,
                         double lifetime)
{
    const SEffectModelDesc desc{at, scale, 0.0f, 0x00FFFFFFu, 0x96FFFFFFu, {0, 0, 3, 1}};
    auto* ring = new CEffectModel(desc, power_ring_layer, lifetime);
    if (!ring->model.CreateCylinder(32, 1.2f, 0.6f)) {
        delete ring;
        return nullptr;
    }
    load_effect_texture(ring->texture, "effect06");
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    ring->axis = direction;
    ring->aimAxis = true;
    return ring;
}

} // namespace

CGodPower::CGodPower(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, std::int32_t rings, float scale)
    : CCatalogueEffect(16), duration(power_ring_spacing * rings), position(position), scale(scale)
{
    D3DXVec3Normalize(&this->direction, &direction);
    for (std::int32_t i = 0; i < rings; ++i)
        SendApproachRing(i);
}

bool CGodPower::Update(double dt)
{
    if (time < duration)
        return true;
    if (strike.due(power_strike_bit, time, duration)) {
        SpawnSparkBurst(position, 0, scale);
        new CHitThrust2(position, direction, true, scale / 2.0f);
        for (const char* sound : {"ef044", "ef048", "ef082", "ef703", "ef931", "ef933"})
            play_sound(sound);
    }
    for (std::uint32_t tick = ticks_in_frame(time, dt, power_ball_period); tick > 0 && ballsMade < power_balls; --tick)
        SendBall();
    for (std::uint32_t tick = ticks_in_frame(time, dt, power_ring_period); tick > 0 && ringsMade < power_return_rings;
         --tick)
        SendReturnRing();
    return !(ballsMade >= power_balls && ringsMade >= power_return_rings);
}

// Out from the point towards 0.6 scale along the direction while it narrows and stretches.
void CGodPower::SendApproachRing(std::int32_t i) const
{
    const float s = scale;
    CEffectModel* ring = power_ring(position, D3DXVECTOR3(3.6f * s, -2.0f, 3.6f * s), direction, power_approach_life);
    if (!ring)
        return;
    ring->positionTween = {&TweenLerp3, &EaseSqrt, position + direction * (0.6f * s), {}};
    ring->scaleTween = {&TweenLerp3, &EaseSqrt, D3DXVECTOR3(0.6f * s, -8.0f, 0.6f * s), {}};
    const double delay = power_ring_spacing * i;
    ring->time = delayed_start(delay);
    if (i % 2 == 1) {
        play_sound("ef109", delay);
        play_sound("ef70z", delay);
    }
}

void CGodPower::SendBall()
{
    const float s = scale;
    const std::uint32_t colour = power_ball_palette[std::size_t(ballsMade) % power_ball_palette.size()];
    ++ballsMade;
    CBillboard* ball = hand_over("ball_02", new CBillboard(quad_desc(position, s, s, colour), power_ball_life, 5));
    if (!ball)
        return;
    ball->positionTween = {&TweenLerp3, &EaseLinear, position + direction * (5.0f * s), {}};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    ball->depthTest = false;
}

// Back from 0.8 scale along the direction (from the point itself for a strike straight up) while
// it widens and flattens.
void CGodPower::SendReturnRing()
{
    const float s = scale;
    ++ringsMade;
    const D3DXVECTOR3 from = direction.y == 1.0f ? position : position + direction * (0.8f * s);
    CEffectModel* ring = power_ring(from, D3DXVECTOR3(0.8f * s, -8.0f, 0.8f * s), direction, power_return_life);
    if (!ring)
        return;
    ring->positionTween = {&TweenLerp3, &EaseSquare, position, {}};
    ring->scaleTween = {&TweenLerp3, &EaseSquare, D3DXVECTOR3(4.8f * s, -2.0f, 4.8f * s), {}};
}

} // namespace efEffect
