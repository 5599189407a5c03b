#include "effect/catalogue/support/combo.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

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
constexpr float combo_wall_twist = 3.14159265f / 20.0f;

std::uint32_t combo_rgb(std::uint32_t colour)
{
    return colour & 0x00FFFFFFu;
}

struct combo_wall_t {
    D3DXVECTOR3 size;
    D3DXVECTOR3 scaleTarget;
    std::uint32_t colour;
    float bottomAlpha;
    float uWraps;
    std::uint32_t segments;
    float topRadius;
};

// A cylinder wall, transparent at its top ring, that sinks or widens while it fades.
void combo_wall(const D3DXVECTOR3& base, std::int32_t group, const combo_wall_t& wall)
{
    const float turn = effect_turn * effect_unit();
    const std::uint32_t top = combo_rgb(wall.colour);
    const std::uint32_t bottom = top | ComboAlpha(wall.colour, wall.bottomAlpha) << 24;
    const SEffectModelDesc desc{base, wall.size, turn, top, bottom, {0, 0, wall.uWraps, 1}};
    auto* model = new CEffectModel(desc, group, combo_duration);
    if (!model->model.CreateCylinder(wall.segments, wall.topRadius, 1.0f)) {
        delete model;
        return;
    }
    load_effect_texture(model->texture, "effect09");
    model->model.SetRingColors(ColorToFloat4(top), ColorToFloat4(bottom), &EaseLinear);
    model->scaleTween = {&TweenLerp3, &EaseLinear, wall.scaleTarget, {}};
    model->spinTween = {&TweenLerp, &EaseLinear, turn + combo_wall_twist, 0.0f};
    model->alphaTween = {&TweenEnvelope, &EaseSquare, 0.2f, 0.6f};
}

} // namespace

std::uint32_t ComboAlpha(std::uint32_t colour, float factor)
{
    const float alpha = std::round(float(colour >> 24) * factor);
    if (!(alpha > 0.0f))
        return 0;
    return alpha >= 255.0f ? 255u : std::uint32_t(alpha);
}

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
    const std::uint32_t alpha = ComboAlpha(colourB, 0.6f + 0.4f * effect_unit());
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
    combo_wall(base, group,
               {{0.7f * scale, 4.0f * scale, 0.7f * scale}, {scale, 0.0f, scale}, colourA, 0.8f, 3.0f, 12, 1.5f});
}

void CCombo::wave() const
{
    SpawnCircleGrowPrimitive(base, combo_duration, 1.248f * scale, 4.16f * scale, colourB, group);
    combo_wall(base, group,
               {{0.78f * scale, 2.0f * scale, 0.78f * scale}, {2.6f * scale, 0.5f * scale, 2.6f * scale}, colourB,
                0.625f, 4.0f, 24, 1.3f});
}

} // namespace efEffect
