#include "effect/catalogue/elements/wind_sonic.h"

#include "effect/catalogue/elements/wind_pieces.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double wind_sonic_charge = 0.3;
constexpr double wind_sonic_glow_tick = wind_sonic_charge / 20;
constexpr std::int32_t wind_sonic_glows = 24;
constexpr double wind_sonic_pulse_tick = 0.2;
constexpr std::int32_t wind_sonic_last_pulse = 3;
constexpr double wind_sonic_blade_tick = 0.03;
constexpr std::uint32_t wind_sonic_blue = 0x6464C8u;
constexpr std::uint32_t wind_sonic_green = 0x64C832u;

// The alpha as a byte; beyond 0 to 1 (or not a number) it is held to the nearer end, so that a
// faded alpha byte never spills over the colour word.
std::int32_t wind_sonic_alpha_byte(float alpha)
{
    const float held = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f;
    return std::int32_t(held * 255.0f);
}

} // namespace

CWindSonic::CWindSonic(const D3DXVECTOR3& position, float size, bool swirl, float alpha, double delay)
    : CCatalogueEffect(16, registration::self, delayed_start(delay)),
      position(position),
      size(size),
      alpha(wind_sonic_alpha_byte(alpha)),
      swirl(swirl),
      pulseSound(swirl)
{
    play_sound("ef075b", delay + 0.01);
    play_sound("ef075b", delay + 0.21);
    play_sound("ef075b", delay + 0.41);
}

std::uint32_t CWindSonic::faded(std::uint32_t q, std::uint32_t rgb) const
{
    return (q * std::uint32_t(alpha) / 255u) << 24 | rgb;
}

bool CWindSonic::Update(double dt)
{
    if (glowCount < wind_sonic_glows) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, wind_sonic_glow_tick);
        for (std::uint32_t k = 0; k < ticks && glowCount < wind_sonic_glows; ++k) {
            SpawnWindSpinner(position, 1.5f * size, 0.0f, faded(200, wind_sonic_blue), 5, wind_sonic_charge);
            ++glowCount;
        }
    }
    if (time < wind_sonic_charge)
        return true;
    if (pulseCount == 0) {
        burst();
        pulseCount = 1;
    }
    const std::uint32_t pulses = ticks_in_frame(time, dt, wind_sonic_pulse_tick);
    for (std::uint32_t k = 0; k < pulses && pulseCount < wind_sonic_last_pulse; ++k) {
        pulse();
        if (++pulseCount == wind_sonic_last_pulse)
            return false;
    }
    if (swirl) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, wind_sonic_blade_tick);
        for (std::uint32_t k = 0; k < ticks; ++k) {
            blade(0);
            blade(1);
        }
    }
    return true;
}

void CWindSonic::burst() const
{
    SpawnImpactFlash(position, 0xC832C832u, 2.0f * size, 0.0);
    SpawnBallPrimitives(position, 0x7864F064u, 0.15f, 2.2f * size, 8, 0.6, 0.0);
    SpawnBillboardEaseSqrt("circle_11", 0.4, position, 2.4f * size, 0x6464F064u, 5);
    if (CBillboard* late = SpawnBillboardEaseSqrt("circle_11", 0.4, position, 2.4f * size, 0x6464F064u, 5))
        late->age = -0.05;
}

// A flat ring flash, green inside and blue outside, and a blue circle, with their sounds.
void CWindSonic::pulse() const
{
    SpawnCylinderModel(position, 3.0f * size, faded(120, wind_sonic_green), faded(150, wind_sonic_blue), 1.0f, 0.6);
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, position, 1.8f * size, faded(150, wind_sonic_blue), 5);
    play_sound("ef810");
    play_sound("ef061");
    if (pulseSound)
        play_sound("ef044");
}

// Blade k (0 or 1) grows to (2 + 2k) times the size facing along a random axis, turning once.
void CWindSonic::blade(int k) const
{
    const SBillboardDesc desc = quad_desc(position, 0.0f, 0.0f, faded(200, wind_sonic_blue));
    CPrimitive* blade = hand_over("wind_00", new CPrimitive(desc, 5, true, D3DXVECTOR3(0, 1, 0), 0.5));
    if (!blade)
        return;
    const float reach = float(2 + 2 * k) * size;
    blade->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(reach, reach), {}};
    blade->rotationTween = {&TweenLerp, &EaseLinear, effect_turn, 0.0f};
    blade->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    RandomDirection(&blade->axis);
}

CWindSonic* SpawnWindSonic(const D3DXVECTOR3& position, float scale)
{
    return new CWindSonic(position, 1.3f * scale, false, 1.0f, 0.0);
}

CWindSonic* SpawnWindSonicSwirl(const D3DXVECTOR3& position, float scale)
{
    CWindSonic* sonic = new CWindSonic(position, 1.3f * scale, true, 1.0f, 0.0);
    play_sound("ef933");
    play_sound("ef810");
    return sonic;
}

} // namespace efEffect
