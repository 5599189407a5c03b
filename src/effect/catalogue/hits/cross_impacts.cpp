#include "effect/catalogue/hits/cross_impacts.h"

#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/drift_sparks.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;
using orvane::effect::spawn_late_billboard;
using orvane::effect::spawn_late_primitive;

constexpr float cross_default_size = 7.0f;
constexpr int blue_pulses = 8;
constexpr double blue_pulse_spacing = 0.1;

float or_cross_default(float size)
{
    return size == 0.0f ? cross_default_size : size;
}

// Converging lines of 0.15 s, one every 0.005 s, starting `delay` seconds late.
void converge(const D3DXVECTOR3& position, std::uint32_t colour, float radius, double delay)
{
    auto* lines = new CConcentrate(position, radius, 0.2f, colour, 5, 0.15, 0.005);
    lines->time = delayed_start(delay);
}

// The bright streak across (or up through) the point, growing to its length while it thins.
void cross_streak(const D3DXVECTOR3& position, float length, std::uint32_t colour, bool vertical, double delay)
{
    const D3DXVECTOR2 from = vertical ? D3DXVECTOR2(length / 20.0f, 0.0f) : D3DXVECTOR2(0.0f, length / 20.0f);
    const D3DXVECTOR2 to = vertical ? D3DXVECTOR2(0.0f, length) : D3DXVECTOR2(length, 0.0f);
    SBillboardDesc desc = quad_desc(position, from.x, from.y, colour);
    desc.rotation = -0.1f;
    CBillboard* streak = hand_over("ball_03", new CBillboard(desc, 0.2, 5));
    if (!streak)
        return;
    streak->sizeTween = {&TweenLerp2, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    streak->depthTest = false;
    streak->age = delayed_start(delay);
}

std::uint32_t element_ring_colour(std::int32_t variant)
{
    switch (variant) {
    case 1:
        return 0x64C86432u;
    case 4:
        return 0x64969632u;
    case 5:
        return 0x64C86496u;
    case 7:
        return 0x646464C8u;
    default:
        return 0x6464FA14u;
    }
}

} // namespace

void SpawnCrossImpact(const D3DXVECTOR3& position, bool big, float size, bool vertical)
{
    const float s = size;
    const int n = big ? 2 : 1;
    for (int i = 0; i < 2; ++i)
        spawn_late_billboard("circle_04", 0.4, position, 5.2f * s, 0x50FFFFFFu, 5, 0.08 * i);
    converge(position, 0x78C85032u, 7.0f * s, 0.0);
    SpawnBallBurst(position, 0xC8C86432u, s, 0.0);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < n; ++k)
            spawn_late_billboard("circle_30", 0.3, position, 1.6f * s, big ? 0x4BC86496u : 0x64C86496u, 5, 0.05 * i);
    SpawnDriftSparks(position, 0xC8C85032u, s, 32 * n, 0.0);
    const float length = big ? 10.0f * s : 7.5f * s;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < n; ++k)
            cross_streak(position, length, big ? 0x5AC85032u : 0x78C85032u, vertical, 0.04 * (i + 1));
    for (const char* sound : {"ef909", "ef933", "ef044", "ef703", "sb022"})
        play_sound(sound);
}

void SpawnCrossImpact_87(const D3DXVECTOR3& position, float size)
{
    SpawnCrossImpact(position, false, or_cross_default(size), false);
}

void SpawnChargeImpact(const D3DXVECTOR3& position, float size)
{
    const float s = or_cross_default(size);
    orvane::effect::spawn_charge_glow(position, s);
    SpawnHitSlash(position, 0xF0502814u, 1.5f * s, 16, 0.7f, 0.8, 0.0);
    SpawnHitSlash(position, 0xF0502814u, 2.1f * s, 16, 0.7f, 0.8, 0.0);
    SpawnCrossImpact(position, true, s, false);
}

void SpawnBluePulse(const D3DXVECTOR3& position, float size, double delay)
{
    const float s = size;
    for (int j = 0; j < 2; ++j) {
        spawn_late_billboard("circle_04", 0.4, position, 3.8f * s, 0x5087CDEBu, 5, delay + 0.08 * j);
        spawn_late_billboard("circle_04", 0.4, position, 5.2f * s, 0x50FFFFFFu, 5, delay + 0.08 * j);
    }
    converge(position, 0x783232C8u, 7.0f * s, delay);
    converge(position, 0x78FFFFFFu, 9.0f * s, delay);
    // Each slash its own reach: one upright slash of 0.28 s flung back along its direction.
    for (int i = 0; i < 16; ++i) {
        const float reach = (1.5f + 0.6f * effect_unit()) * s;
        SpawnHitSlash(position, 0xF03232C8u, reach, 1, 0.7f, 0.8, delay);
    }
}

void SpawnBluePulseTrain(const D3DXVECTOR3& position, float size, bool extraSound)
{
    for (int i = 0; i < blue_pulses; ++i)
        SpawnBluePulse(position, size, blue_pulse_spacing * i);
    play_sound("ef026", 0.0, 95);
    if (extraSound)
        play_sound("ef300");
}

void SpawnElementImpact(const D3DXVECTOR3& position, std::int32_t variant, float size, double delay)
{
    const std::uint32_t ring = element_ring_colour(variant);
    for (int i = 0; i < 2; ++i)
        spawn_late_primitive("circle_11", 0.4, position, 3.0f * size, ring, nullptr, delay + 0.08 * i);
    spawn_late_primitive("circle_04", 0.4, position, 6.0f * size, 0x64FFFFFFu, nullptr, delay);
    auto* explosion = new CExplosion(position, true, 1.0f, variant, size);
    explosion->time = delayed_start(delay);
}

} // namespace efEffect
