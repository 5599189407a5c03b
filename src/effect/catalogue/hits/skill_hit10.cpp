#include "effect/catalogue/hits/skill_hit10.h"

#include "effect/catalogue/hits/skill_hit_parts.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t scatter_ball_group = 5;
constexpr double skill_hit_span = 0.35;
constexpr double skill_hit_opening = 0.01;
constexpr std::uint32_t skill_hit_opening_bit = 1;
constexpr double skill_hit_column_until = 0.3;
constexpr float skill_hit_half_turn = 3.14159265f;

// A tick's share of the travel, from its stamped time.
float skill_hit_travel(double t, double dt, double step, std::uint32_t k)
{
    return float(std::min(skill_hit_span, tick_stamp(t, dt, step, k)) / skill_hit_span);
}

float skill_hit_shrink(float f)
{
    return std::sqrt(1.0f - f);
}

} // namespace

CBillboard* SpawnScatterBall(const D3DXVECTOR3& centre, std::uint32_t colour, double lifetime, float spread,
                             float size, bool depthTest)
{
    const std::uint32_t alpha = effect_word() % 127u + 128u;
    const std::uint32_t argb = alpha << 24 | (colour & 0x00FFFFFFu);
    const char* texture = (effect_word() & 1u) == 0 ? "ball_03" : "ball_05";
    CBillboard* ball = hand_over(
        texture, new CBillboard(SBillboardDesc(centre, size, size, 0, argb, {0, 0, 1, 1}), lifetime, scatter_ball_group));
    if (!ball)
        return nullptr;
    const float distance = (0.8f + 0.4f * effect_unit()) * spread;
    const float a = effect_unit() * effect_turn;
    const float b = effect_unit() * effect_turn;
    const D3DXVECTOR3 heading(std::cos(b) * std::cos(a), std::sin(a), std::sin(b) * std::cos(a));
    ball->positionTween = {&TweenLerp3, &EaseSqrt, centre + heading * distance, {}};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.65f};
    ball->depthTest = depthTest;
    // Shown only from its first update, which sets the alpha.
    ball->current.colour = argb & 0x00FFFFFFu;
    return ball;
}

CSkillHit10::CSkillHit10(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool sounds, float size)
    : CCatalogueEffect(16),
      position(position),
      direction(direction),
      reach(12.0f * size),
      size(size),
      sounds(sounds)
{
}

bool CSkillHit10::Update(double dt)
{
    const double t = time;
    if (opening.due(skill_hit_opening_bit, t, skill_hit_opening))
        open_funnels();
    if (!lay_path_train(dt))
        return false;
    blow_wind_streaks(dt);
    if (!raise_columns(dt))
        return false;
    spray_balls(dt);
    return t < skill_hit_span;
}

D3DXVECTOR3 CSkillHit10::along_path(float f) const
{
    return position + direction * (0.9f * reach * f);
}

void CSkillHit10::open_funnels() const
{
    for (int i = 0; i < 2; ++i) {
        const skill_band_t band{{position + direction * 0.8f, {0, -2, 0}, 0, 0x64C83232, 0x64C83232, {0, 0, 4, 1}},
                                0.42,
                                1.4f,
                                0.1f,
                                "effect06",
                                0xC83232,
                                0xFFFFFF,
                                100,
                                50,
                                direction};
        CEffectModel* funnel = make_skill_band(band);
        if (!funnel)
            continue;
        funnel->scaleTween = {&TweenLerp3, &EaseSqrt, {reach, -2, reach}, {}};
        const float twist = effect_unit() * skill_hit_half_turn / 4.0f;
        funnel->spinTween = {&TweenLerp, &EaseLinear, i == 0 ? twist : -twist, 0.0f};
        funnel->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.4f};
    }
    if (!sounds)
        return;
    for (const char* sound : {"se910", "se911", "ef060", "ef073", "ef704"})
        orvane::effect::play_sound(sound);
}

bool CSkillHit10::lay_path_train(double dt) const
{
    const double t = time;
    const std::uint32_t ticks = ticks_in_frame(t, dt, 0.08);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        const float f = skill_hit_travel(t, dt, 0.08, k);
        const D3DXVECTOR3 at = along_path(f);
        const float width = reach * skill_hit_shrink(f);
        const skill_band_t band{{at, {0, -1, 0}, turn, 0x641E91FF, 0x641E91FF, {0, 0, 6, 1}},
                                0.37,
                                1.0f,
                                0.4f,
                                "effect06",
                                0x1E91FF,
                                0xFFFFFF,
                                100,
                                150,
                                direction};
        CEffectModel* cone = make_skill_band(band);
        if (!cone)
            return false;
        cone->scaleTween = {&TweenLerp3, &EaseSqrt, {width, -1, width}, {}};
        cone->alphaTween = {&TweenEnvelope, &EaseLinear, 0.35f, 0.4f};
        spawn_skill_disc({"circle_11", at - direction * (0.2f * size), 0, 0xC83232C8, direction, 0.37,
                          7.2f * size * skill_hit_shrink(f), 0.35f, 0.4f});
    }
    return true;
}

void CSkillHit10::blow_wind_streaks(double dt) const
{
    const double t = time;
    const std::uint32_t ticks = ticks_in_frame(t, dt, 0.015);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float f = skill_hit_travel(t, dt, 0.01, k);
        const float turn = effect_unit() * effect_turn;
        const std::uint32_t colour = (100u + effect_word() % 50u) << 24 | 0xC83232u;
        const double lifetime = (0.3 + 0.7 * effect_unit_double()) * skill_hit_shrink(f);
        spawn_skill_disc({"wind_00", along_path(f), turn, colour, direction, lifetime, 0.75f * reach, 0.2f, 0.45f});
    }
}

bool CSkillHit10::raise_columns(double dt) const
{
    const double t = time;
    if (!(t < skill_hit_column_until))
        return true;
    const std::uint32_t ticks = ticks_in_frame(t, dt, 0.08);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        CEffectModel* column = make_skill_column(position, {0.35f * reach, 0, 0.35f * reach}, turn, 0.29, direction);
        if (!column)
            return false;
        column->scaleTween = {&TweenLerp3, &EaseSqrt, {0, 2 * reach, 0}, {}};
        spawn_skill_disc({"Circle_11", position, 0, 0x64C89664, direction, 0.29, 0.4f * reach, 0.2f, 0.3f});
    }
    return true;
}

void CSkillHit10::spray_balls(double dt) const
{
    const double t = time;
    const std::uint32_t ticks = ticks_in_frame(t, dt, 0.045);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const D3DXVECTOR3 at = along_path(skill_hit_travel(t, dt, 0.08, k));
        for (int i = 0; i < 8; ++i) {
            const double lifetime = 0.2 + 0.15 * effect_unit_double();
            SpawnScatterBall(at, 0xFFC86432, lifetime, 0.5f * reach, 0.25f + 0.1f * effect_unit(), true);
        }
    }
}

} // namespace efEffect
