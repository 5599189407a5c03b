#include "effect/catalogue/spells/world_end.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/fades.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t world_end_group = 2;
constexpr float half_turn = 3.1415927f;

// The gathering lasts until 3.0 on the effect clock; the rays start at 1.0.
constexpr double gathering_end = 3.0;
constexpr double gathering_period = 0.03;
constexpr double glow_time = 0.5;
constexpr double ray_start = 1.0;
constexpr double ray_period = 0.3;
constexpr double second_chime = 2.0;
constexpr double ring_times[] = {3.8, 4.0, 4.2};
constexpr double flash_time = 4.5;
constexpr double fade_time = 5.5;
constexpr double world_end_end = 6.5;

std::uint32_t over(std::uint32_t alpha, std::uint32_t colour)
{
    return alpha << 24 | (colour & 0x00FFFFFFu);
}

CBillboard* glow(const char* texture, const D3DXVECTOR3& at, float width, float height, std::uint32_t colour,
                 double lifetime, double delay)
{
    CBillboard* particle =
        hand_over(texture, new CBillboard(quad_desc(at, width, height, colour), lifetime, world_end_group));
    if (!particle)
        return nullptr;
    particle->depthTest = false;
    particle->age = delayed_start(delay);
    return particle;
}

} // namespace

CWorldEnd::CWorldEnd(const D3DXVECTOR3& position, std::uint32_t mainColour, std::uint32_t flashColour, float scale)
    : CCatalogueEffect(16),
      position(position),
      scale(scale),
      mainColour(mainColour),
      flashColour(flashColour)
{
    play_sound("ef075");
    play_sound("ef104");
}

bool CWorldEnd::Update(double dt)
{
    // The engine has added dt once; the effect's own clock adds it again.
    time += dt;
    const double step = 2.0 * dt;
    if (time - step < gathering_end)
        return gather(time, step);
    return finish(time, step);
}

bool CWorldEnd::gather(double t, double step)
{
    for (std::uint32_t k = ticks_in_frame(t, step, gathering_period); k > 0; --k)
        gathering_light();
    if (phase == 0 && crossed(t, step, glow_time))
        glows();
    if (crossed(t, step, ray_start))
        phase = 1;
    if (phase == 1) {
        const std::uint32_t rays = 2 * ticks_in_frame(t, step, ray_period);
        const float length = (float(t - ray_start) / 6.0f + scale) * 2.5f;
        for (std::uint32_t j = 0; j < rays; ++j)
            ray(length, (j & 1u) != 0);
    }
    if (crossed(t, step, ray_start) || crossed(t, step, second_chime))
        play_sound("ef104");
    return true;
}

bool CWorldEnd::finish(double t, double step) const
{
    for (const double ring : ring_times)
        if (crossed(t, step, ring)) {
            imploding_ring();
            play_sound("ef082");
            return true;
        }
    if (crossed(t, step, flash_time)) {
        flash();
        return true;
    }
    if (crossed(t, step, fade_time)) {
        SpawnScreenFade(1.5, 0.333, 0.666, over(0xFF, flashColour));
        return true;
    }
    return t < world_end_end;
}

void CWorldEnd::gathering_light() const
{
    const double lifetime = 0.8 + 0.2 * effect_unit_double();
    const float size = (1.8f + 1.8f * effect_unit()) * scale;
    const float distance = (10.0f + 5.0f * effect_unit()) * scale;
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    CBillboard* light = glow("ball_02", position + direction * distance, size, size, over(0xC8, mainColour), lifetime, 0.0);
    if (!light)
        return;
    light->positionTween = {&TweenLerp3, &EaseSquare, position, {}};
    light->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
}

void CWorldEnd::glows() const
{
    for (const float size : {5.0f * scale, 10.0f * scale})
        if (CBillboard* swell = glow("ball_03", position, 0.0f, 0.0f, over(0xFF, mainColour), 4.2, 0.0)) {
            swell->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(size, size), {}};
            swell->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
        }
}

void CWorldEnd::ray(float length, bool odd) const
{
    const float z = (0.9f + 0.2f * effect_unit()) * length;
    const double lifetime = 1.0 + 0.3 * effect_unit_double();
    CBillboard* beam = glow("ball_02", position - D3DXVECTOR3(0.0f, 2.0f * scale, 0.0f), 0.5f * z, 0.0f,
                            over(0xC8, mainColour), lifetime, 0.0);
    if (!beam)
        return;
    beam->initial.pivot = beam->current.pivot = D3DXVECTOR2(0.0f, -1.0f);
    beam->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(1.25f * z, 5.0f * z), {}};
    beam->rotationTween = {&TweenLerp, &EaseSqrt, odd ? half_turn : -half_turn, 0.0f};
    beam->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
}

// A band whose outer edge is transparent, shrinking onto the target as it faces the viewer.
void CWorldEnd::imploding_ring() const
{
    const float reach = 40.0f * scale;
    const SEffectModelDesc desc{position, {reach, 0, reach}, 0, over(0xFF, mainColour), over(0x00, mainColour),
                                {0, 0, 8, 1}};
    auto* ring = new CEffectModel(desc, 2, 0.5);
    if (!ring->model.CreateCylinder(32, 0.3f, 1.0f)) {
        delete ring;
        return;
    }
    load_effect_texture(ring->texture, "effect06");
    ring->scaleTween = {&TweenLerp3, &EaseSquare, {0, 0, 0}, {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 1.0f};
    ring->model.SetRingColors(ColorToFloat4(over(0xFF, mainColour)), ColorToFloat4(over(0x00, mainColour)),
                              &EaseLinear);
    ring->faceCamera = true;
    ring->depthTest = false;
}

void CWorldEnd::flash() const
{
    const float s = scale;
    const std::uint32_t bright = over(0xFF, mainColour);
    for (const float height : {s, 4.0f * s})
        if (CBillboard* streak = glow("ball_02", position, 120.0f * s, height, bright, 1.0, 1.0))
            streak->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(120.0f * s, 0.0f), {}};
    if (CBillboard* core = glow("ball_03", position, 15.0f * s, 15.0f * s, bright, 1.0, 1.0))
        core->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.2f};
    if (CBillboard* band = glow("ball_03", position, 30.0f * s, 30.0f * s, bright, 1.0, 1.0))
        band->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(36.0f * s, 0.0f), {}};
    if (CBillboard* swell = glow("ball_03", position, 0.0f, 0.0f, bright, 1.0, 0.1))
        swell->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(30.0f * s, 30.0f * s), {}};
    SpawnBillboardEaseQuarterRoot("circle_17", 0.6, position, 60.0f * s, over(0xC8, mainColour), world_end_group);
    SpawnBillboardEaseQuarterRoot("ring00", 2.0, position, 50.0f * s, over(0x64, flashColour), world_end_group);
    play_sound("ef933", 0.1);
}

} // namespace efEffect
