#include "effect/catalogue/skills/resonance.h"

#include "effect/catalogue/hits/flash_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_shapes.h"
#include "effect/toolkit/eased_spawns.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t rainbow[] = {0xC8C83232, 0xC8C86432, 0xC8969632, 0xC832C832,
                                     0xC86464C8, 0xC83232C8, 0xC8643296};
constexpr std::int32_t resonance_rings = 7;
constexpr double resonance_period = 0.09;
constexpr double resonance_lifetime = 0.4;
constexpr std::int32_t resonance_group = 5;

// The colour with its alpha at five eighths, rounded to the nearest byte.
std::uint32_t band_share(std::uint32_t colour)
{
    const auto alpha = std::uint32_t(std::lround(double(colour >> 24) * 0.625));
    return (colour & 0x00FFFFFFu) | alpha << 24;
}

} // namespace

CResonance::CResonance(const D3DXVECTOR3& position, float scale, std::int32_t counter)
    : CCatalogueEffect(16), position(position), scale(scale), counter(counter)
{
}

bool CResonance::Update(double dt)
{
    for (std::uint32_t i = ticks_in_frame(time, dt, resonance_period); i > 0 && counter < resonance_rings; --i) {
        spawn_ring();
        ++counter;
    }
    return counter < resonance_rings;
}

void CResonance::spawn_ring() const
{
    const std::uint32_t colour = rainbow[counter];
    const std::uint32_t next = rainbow[(counter + 1) % resonance_rings];
    const float s = scale;
    CPrimitive* ring =
        SpawnCircleGrowPrimitive(position, resonance_lifetime, 0.64f * s, 3.2f * s, colour, resonance_group);
    if (ring)
        ring->colorTween = {&TweenLerp4, &EaseLinear, ColorToFloat4(next), {}};
    const std::uint32_t band_colour = band_share(colour);
    const SEffectModelDesc desc{position, {0.4f * s, 0.3f * s, 0.4f * s}, effect_turn * effect_unit(), band_colour,
                                band_colour, {0, 0, 4, 1}};
    auto* band = new CEffectModel(desc, resonance_group, resonance_lifetime);
    if (!band->model.CreateCylinder(24, 1.3f, 1.0f)) {
        delete band;
        return;
    }
    load_effect_texture(band->texture, "effect01");
    band->model.SetRingColors(ColorToFloat4(band_colour & 0x00FFFFFFu), ColorToFloat4(band_colour), &EaseLinear);
    band->scaleTween = {&TweenLerp3, &EaseSqrt, {2 * s, 0.1f * s, 2 * s}, {}};
    band->spinTween = {&TweenLerp, &EaseLinear, desc.spin + 3.1415927f / 20, 0.0f};
    band->alphaTween = {&TweenEnvelope, &EaseSquare, 0.2f, 0.6f};
    band->cull = false;
    if (ring)
        ring->colorTween.a = ColorToFloat4(band_share(next));
}

void SpawnSparkHit(const D3DXVECTOR3& position, float size, double delay)
{
    const double t = delay + 0.1;
    for (const double start : {t, t + 0.07})
        if (CEffectModel* rings = SpawnCylinderModel(position, 2 * size, 0x506464C8, 0x64969632, 1.0f, 0.4))
            rings->time = delayed_start(start);
    for (const double start : {t, t + 0.05}) {
        CBillboard* flash = hand_over("hit1", new CBillboard(quad_desc(position, 0, 0, 0xC8A0A032), 0.2, 5));
        if (!flash)
            continue;
        flash->depthTest = false;
        flash->sizeTween = {&TweenLerp2, &EaseSqrt, {1.4f * size, 1.4f * size}, {}};
        flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        flash->age = delayed_start(start);
    }
    SpawnHitRing(position, 0xC8FFD700, 0.1f, 0.7f * size, 1.0, t);
    SpawnSparkArcs(position, 0.6f * size, t, 0.1);
    orvane::effect::play_sound("ef044", t);
    orvane::effect::play_sound("ef048", t);
}

} // namespace efEffect
