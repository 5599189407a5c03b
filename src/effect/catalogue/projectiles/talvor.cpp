#include "effect/catalogue/projectiles/talvor.h"

#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/hits/cross_impacts.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/beam.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <limits>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double spark_period = 1.0 / 45.0;
constexpr double beam_point_lifetime = 0.3;

// The hit rings' and flashes' colours of a variant at the start of the two beams.
struct talvor_start_colours_t {
    std::uint32_t ring;
    std::uint32_t flash;
    std::uint32_t secondFlash;
};

talvor_start_colours_t talvor_start_colours(std::int32_t variant)
{
    switch (variant) {
    case 1:
        return {0xC8C86432, 0x00C86432, 0x00C83232};
    case 4:
        return {0xC8969632, 0x00969632, 0x00502814};
    case 5:
        return {0xC8C86496, 0x00C86496, 0x0028143C};
    case 7:
        return {0xC86464C8, 0x006464C8, 0x003232C8};
    default:
        return {0xC864FA14, 0x0064FA14, 0x00145014};
    }
}

// The glow on the ground where a beam of the rain strikes, growing for a second.
void spawn_ground_glow(const D3DXVECTOR3& point, float scale, double delay)
{
    CPrimitive* glow = hand_over("ball_05", new CPrimitive(quad_desc(point, 0.0f, 0.0f, 0xF0C85032), 5, false,
                                                           D3DXVECTOR3(0.0f, 1.0f, 0.0f), 2.0));
    if (!glow)
        return;
    glow->sizeTween = {&ApplyLerpHold2, &EaseLinear, {7.0f * scale, 7.0f * scale}, {0.5f, 0.0f}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.5f, 0.95f};
    glow->age = delayed_start(delay);
}

} // namespace

talvor_colours_t talvor_colours(std::int32_t variant)
{
    switch (variant) {
    case 1:
        return {0xC8B42828, 0x78FF3C28, 0xA0B45050};
    case 4:
        return {0xC88C8C28, 0x78C8C828, 0xA08C8C50};
    case 5:
        return {0xC87828B4, 0x78B43CFF, 0xA07850B4};
    case 7:
        return {0xC82828C8, 0x783C3CFF, 0xA05050C8};
    default:
        return {0xC828A028, 0x7828DC28, 0xA050A050};
    }
}

CTalvor::CTalvor(const D3DXVECTOR3& start, const D3DXVECTOR3& target, double pointLifetime, double travelTime,
                 float widthFactor, std::int32_t variant, double delay)
    : CCatalogueEffect(16, registration::self, delayed_start(delay)),
      pointLifetime(pointLifetime),
      travelTime(travelTime),
      head(start),
      start(start),
      target(target),
      widthFactor(widthFactor),
      variant(variant)
{
}

bool CTalvor::Update(double dt)
{
    const talvor_colours_t colours = talvor_colours(variant);
    if (!beam)
        lay_beam(colours);
    const double t = travelTime > 0.0 ? time / travelTime : 1.0;
    if (!arrived) {
        if (t < 1.0)
            head = start + (target - start) * float(t);
        else
            arrive();
    }
    if (arrived)
        head = target;
    beam->AddPoint(head);
    if (ticks_in_frame(time, dt, spark_period) != 0)
        shed_spark(colours.spark);
    return !arrived;
}

// The ribbon narrows with the age of its points; the head glow is the beam's own particle, a
// quarter of the "par01" sheet.
void CTalvor::lay_beam(const talvor_colours_t& colours)
{
    const float w = 0.7f * widthFactor;
    beam = new CEffectBeam(colours.beam, true, 1.6f * w, 1.0f, pointLifetime);
    load_effect_texture(beam->texture, "beam_00");
    beam->texULeft = 0.0f;
    beam->texURight = 0.25f;
    beam->AddPoint(head);
    beam->fadeAlpha = false;
    const float glowSize = 6.0f * w;
    auto* glow = new CBillboard(SBillboardDesc(head, glowSize, glowSize, 0.0f, colours.headGlow, {0.0f, 0.5f, 0.5f, 1.0f}),
                                std::numeric_limits<float>::max(), 5);
    load_effect_texture(glow->texture, "par01");
    glow->depthTest = false;
    beam->AddChild(glow);
    beam->depthTest = false;
}

void CTalvor::arrive()
{
    arrived = true;
    if (beam->children.empty() || !beam->children.front())
        return;
    CBillboard* glow = beam->children.front();
    const double fadeEnd = time + pointLifetime;
    glow->lifetime = fadeEnd;
    const float fadeFrom = fadeEnd > 0.0 ? float(time / fadeEnd) : 0.0f;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, fadeFrom};
}

// A spark beside the head that falls ever faster, its alpha between 100 and 159.
void CTalvor::shed_spark(std::uint32_t colour) const
{
    const double lifetime = 0.4 + 0.2 * effect_unit_double();
    const float size = (1.0f + 2.0f * effect_unit()) * widthFactor;
    const std::uint32_t alpha = 100 + effect_word() % 60;
    const float angle = effect_turn * effect_unit();
    const float reach = 3.0f * effect_unit() * widthFactor;
    const D3DXVECTOR3 from = head + D3DXVECTOR3(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
    const float fall = (8.0f + 4.0f * effect_unit()) * widthFactor;
    const std::uint32_t tinted = (alpha << 24) | (colour & 0x00FFFFFFu);
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(from, size, size, tinted), lifetime, 5));
    if (spark)
        spark->positionTween = {&TweenLerp3, &EaseSquare, from - D3DXVECTOR3(0.0f, fall, 0.0f), {}};
}

void SpawnTalvor_400(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float scale, std::int32_t variant,
                     double travelTime)
{
    const talvor_start_colours_t colours = talvor_start_colours(variant);
    for (int i = 0; i < 3; ++i) {
        SpawnHitRing(position, colours.ring, 0.1f, 13.5f, 1.0, 0.07 * i);
        SpawnShineFlash(position, colours.flash, 18.75f, colours.secondFlash, 0.2, 0.07 * i);
    }
    for (int beam = 0; beam < 2; ++beam)
        new CTalvor(position, target, beam_point_lifetime, travelTime, 1.2f, variant, 0.0);
    for (const char* sound : {"ef044", "ef082", "ef933"})
        play_sound(sound);
    SpawnElementImpact(target, variant, scale, travelTime);
}

void SpawnTalvor(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < 30; ++i) {
        const double delay = 0.075 * i;
        const float angle = effect_turn * effect_unit();
        const float reach = 20.0f * std::sqrt(effect_unit());
        const D3DXVECTOR3 point = position + D3DXVECTOR3(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
        const D3DXVECTOR3 from = point + D3DXVECTOR3(5.0f, 20.0f, 0.0f);
        spawn_ground_glow(point, scale, delay);
        for (int beam = 0; beam < 2; ++beam)
            new CTalvor(from, point, beam_point_lifetime, 0.1, 2.0f * scale, 1, delay + 1.0);
        if (i % 2 == 0)
            for (const char* sound : {"ef044", "ef082", "ef933"})
                play_sound(sound, delay + 1.0);
        auto* explosion = new CExplosion(point, i % 3 == 0, 0.3f, 1, 8.0f * scale);
        explosion->time = delayed_start(delay + 1.1);
    }
    for (int j = 0; j < 3; ++j)
        for (const char* sound : {"ef077", "ef147", "ef148"})
            play_sound(sound, 0.9 * j);
    play_sound("ef104");
}

} // namespace efEffect
