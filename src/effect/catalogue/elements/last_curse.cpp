#include "effect/catalogue/elements/last_curse.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/fades.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float curse_pi = 3.1415927f;
constexpr std::int32_t curse_group = 2;
constexpr std::uint32_t curse_blue = 0xC8141450;
constexpr std::uint32_t curse_deep_blue = 0xFF141450;
constexpr double gathering_end = 3.0;
constexpr double spark_period = 0.03;
constexpr double flame_period = 0.3;
constexpr double glow_moment = 0.5;
constexpr double flame_moment = 1.0;
constexpr double curse_sound_moments[] = {1.0, 2.0};
constexpr double ring_moments[] = {3.8, 3.9, 4.0};
constexpr double burst_moment = 4.5;
constexpr double fade_moment = 5.5;
constexpr double curse_end = 6.5;

// A particle of the curse: in its group, drawn over the scene.
template <typename Particle>
Particle* curse_particle(const char* texture, Particle* particle)
{
    Particle* made = hand_over(texture, particle);
    if (made)
        made->depthTest = false;
    return made;
}

} // namespace

CLastCurse::CLastCurse(std::int32_t phase, const D3DXVECTOR3& position, float unit)
    : CCatalogueEffect(16), phase(phase), position(position), unit(unit)
{
}

bool CLastCurse::Update(double dt)
{
    time += dt;
    const double step = 2 * dt;
    const double t = time;
    if (t - step < gathering_end)
        gather(t, step);
    collapse(t, step);
    return t < curse_end;
}

void CLastCurse::gather(double t, double step)
{
    if (phase == 0 || phase == 1)
        for (std::uint32_t i = ticks_in_frame(t, step, spark_period); i > 0; --i)
            spawn_spark();
    if (phase == 0) {
        if (crossed(t, step, glow_moment))
            spawn_glows();
        if (crossed(t, step, flame_moment))
            phase = 1;
    }
    if (phase == 1)
        spawn_flames(t, ticks_in_frame(t, step, flame_period));
    for (const double moment : curse_sound_moments)
        if (crossed(t, step, moment))
            play_sound("ef104");
}

void CLastCurse::spawn_spark() const
{
    const double lifetime = 0.8 + 0.2 * effect_unit_double();
    const float k = (1.8f + 1.8f * effect_unit()) * unit;
    const float reach = (10.0f + 5.0f * effect_unit()) * unit;
    const float a = effect_unit() * effect_turn;
    const float b = effect_unit() * effect_turn;
    const D3DXVECTOR3 direction(std::cos(b) * std::cos(a), std::sin(a), std::sin(b) * std::cos(a));
    CBillboard* spark = curse_particle(
        "ball_02", new CBillboard(quad_desc(position + direction * reach, k, k, curse_blue), lifetime, curse_group));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseSquare, position, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
}

void CLastCurse::spawn_glows() const
{
    for (const float reach : {5.0f, 10.0f}) {
        CBillboard* glow =
            curse_particle("ball_03", new CBillboard(quad_desc(position, 0, 0, curse_deep_blue), 4.2, curse_group));
        if (!glow)
            continue;
        glow->sizeTween = {&TweenLerp2, &EaseSqrt, {reach * unit, reach * unit}, {}};
        glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
    }
}

void CLastCurse::spawn_flames(double t, std::uint32_t ticks) const
{
    const auto g = float(((t - flame_moment) / 6 + double(unit)) * 2.5);
    const D3DXVECTOR3 base = position - D3DXVECTOR3(0, 2 * unit, 0);
    for (std::uint32_t i = 0; i < 2 * ticks; ++i) {
        const double lifetime = 1.0 + 0.3 * effect_unit_double();
        const float k = (0.9f + 0.2f * effect_unit()) * g;
        SBillboardDesc desc = quad_desc(base, 0.5f * k, 0, curse_blue);
        // Standing on its base.
        desc.pivot = D3DXVECTOR2(0, -1);
        CBillboard* flame = curse_particle("ball_02", new CBillboard(desc, lifetime, curse_group));
        if (!flame)
            continue;
        flame->sizeTween = {&TweenLerp2, &EaseLinear, {1.25f * k, 5 * k}, {}};
        flame->rotationTween = {&TweenLerp, &EaseSqrt, i % 2 == 1 ? curse_pi : -curse_pi, 0.0f};
        flame->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
    }
}

void CLastCurse::collapse(double t, double step) const
{
    for (const double moment : ring_moments)
        if (crossed(t, step, moment))
            spawn_ring();
    if (crossed(t, step, burst_moment))
        burst();
    if (crossed(t, step, fade_moment))
        SpawnScreenFade(1.5, 0.333, 0.666, 0xFF000000);
}

void CLastCurse::spawn_ring() const
{
    const SEffectModelDesc desc{position, {40 * unit, 0, 40 * unit}, 0, curse_deep_blue, curse_deep_blue & 0x00FFFFFFu,
                                {0, 0, 8, 1}};
    auto* ring = new CEffectModel(desc, curse_group, 0.5);
    if (!ring->model.CreateCylinder(32, 0.3f, 1.0f)) {
        delete ring;
    } else {
        load_effect_texture(ring->texture, "effect06");
        ring->scaleTween = {&TweenLerp3, &EaseSquare, {0, 0, 0}, {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 1.0f};
        ring->model.SetRingColors(ColorToFloat4(curse_deep_blue & 0x00FFFFFFu), ColorToFloat4(curse_deep_blue),
                                  &EaseLinear);
        ring->faceCamera = true;
        ring->depthTest = false;
    }
    play_sound("ef082");
}

void CLastCurse::burst() const
{
    const float u = unit;
    for (const float height : {u, 4 * u})
        if (CBillboard* bar = curse_particle(
                "ball_02", new CBillboard(quad_desc(position, 120 * u, height, curse_deep_blue), 2.0, curse_group)))
            bar->sizeTween = {&TweenLerp2, &EaseLinear, {120 * u, 0}, {}};
    if (CBillboard* flash = curse_particle(
            "ball_03", new CBillboard(quad_desc(position, 15 * u, 15 * u, curse_deep_blue), 2.0, curse_group)))
        flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.2f};
    if (CBillboard* flash = curse_particle(
            "ball_03", new CBillboard(quad_desc(position, 30 * u, 30 * u, curse_deep_blue), 2.0, curse_group)))
        flash->sizeTween = {&TweenLerp2, &EaseLinear, {36 * u, 0}, {}};
    SpawnBillboardEaseQuarterRoot("circle_17", 0.6, position, 60 * u, curse_blue, curse_group);
    SpawnBillboardEaseQuarterRoot("ring00", 2.0, position, 50 * u, 0x64000000, curse_group);
    new CExplode(position + D3DXVECTOR3(0, 5 * u, 0), 40 * u, false, curse_deep_blue, 1, true, 3.0, 10 * u, 0);
    for (const char* sound : {"ef929", "ef078", "ef079"})
        play_sound(sound);
}

} // namespace efEffect
