#include "effect/catalogue/support/combo.h"

#include "effect/catalogue/elements/flame_wall.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

// Lifetime of the rings, walls and (scaled) streaks.
constexpr double combo_duration = 0.35;
constexpr float combo_lift = 0.3f;
constexpr double combo_streak_period = 0.02;
constexpr double combo_pulse_period = 0.1;
constexpr double combo_wave_period = 0.07;
constexpr int combo_pulse_count = 4;
constexpr int combo_wave_count = 3;

std::uint32_t combo_rgb(std::uint32_t colour)
{
    return colour & 0x00FFFFFFu;
}

} // namespace

CCombo::CCombo(const D3DXVECTOR3& position, std::uint32_t colourA, std::uint32_t colourB, bool sound,
               std::int32_t group, float scale)
    : CCatalogueEffect(16),
      base(position + D3DXVECTOR3(0.0f, combo_lift, 0.0f)),
      scale(scale),
      colourA(colourA),
      colourB(colourB),
      group(group),
      sound(sound)
{
}

bool CCombo::Update(double dt)
{
    if (!started) {
        started = true;
        ground_ring();
        if (sound)
            orvane::effect::play_sound("ef802");
    }
    const std::uint32_t streaks = ticks_in_frame(time, dt, combo_streak_period);
    for (std::uint32_t k = 0; k < streaks; ++k)
        streak();
    const std::uint32_t pulseTicks = ticks_in_frame(time, dt, combo_pulse_period);
    for (std::uint32_t k = 0; k < pulseTicks && pulses < combo_pulse_count; ++k) {
        pulse();
        ++pulses;
    }
    const std::uint32_t waveTicks = ticks_in_frame(time, dt, combo_wave_period);
    for (std::uint32_t k = 0; k < waveTicks && waves < combo_wave_count; ++k) {
        wave();
        ++waves;
    }
    return pulses < combo_pulse_count;
}

void CCombo::ground_ring() const
{
    const float half = 2.0f * scale;
    CPrimitive* ring = hand_over("circle_02", new CPrimitive(quad_desc(base, half, half, 0xFF000000u | combo_rgb(colourA)),
                                                             group, false, {0, 1, 0}, 2.0 * combo_duration));
    if (ring)
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
}

// Draws the lifetime, the width, the height, the reach, the angle and the alpha, in that order.
void CCombo::streak() const
{
    const double lifetime = (0.4 + 0.2 * effect_unit()) * combo_duration;
    const float w = (0.02f + 0.04f * effect_unit()) * scale;
    const float h = (0.8f + 0.8f * effect_unit()) * scale;
    const float k = 0.7f + 0.2f * effect_unit();
    const float a = effect_turn * effect_unit();
    const std::uint32_t alpha = ScaledAlpha(colourB, 0.6f + 0.4f * effect_unit());
    const D3DXVECTOR3 level(k * scale * std::cos(a), 0.0f, k * scale * std::sin(a));
    const D3DXVECTOR3 from = base + level;
    const D3DXVECTOR3 to = base + D3DXVECTOR3(1.25f * level.x, (2.0f + effect_unit()) * scale, 1.25f * level.z);
    D3DXVECTOR3 axis;
    const D3DXVECTOR3 path = to - from;
    D3DXVec3Normalize(&axis, &path);
    CPrimitive* streak = hand_over(
        "effect06", new CPrimitive(quad_desc(from, w, h, alpha << 24 | combo_rgb(colourB)), group, true, axis, lifetime));
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

void CCombo::pulse() const
{
    SpawnPrimitiveEaseQuarterRoot("circle_18", combo_duration, base, 1.6f * scale, colourA, group);
    SpawnFlameWall(base, group,
                   {.scale = {0.7f * scale, 4.0f * scale, 0.7f * scale},
                    .scaleTarget = {scale, 0.0f, scale},
                    .colour = colourA,
                    .bottomAlpha = 0.8f,
                    .uWraps = 3.0f,
                    .segments = 12,
                    .topRadius = 1.5f,
                    .lifetime = combo_duration});
}

void CCombo::wave() const
{
    SpawnCircleGrowPrimitive(base, combo_duration, 1.248f * scale, 4.16f * scale, colourB, group);
    SpawnFlameWall(base, group,
                   {.scale = {0.78f * scale, 2.0f * scale, 0.78f * scale},
                    .scaleTarget = {2.6f * scale, 0.5f * scale, 2.6f * scale},
                    .colour = colourB,
                    .bottomAlpha = 0.625f,
                    .lifetime = combo_duration});
}

} // namespace efEffect
