#include "effect/catalogue/elements/explosion.h"

#include "core/effect_request.h"
#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/spark_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_shapes.h"

#include <array>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double explosion_life = 0.75;
constexpr double explosion_piece_life = 1.5;
constexpr double explosion_swirl_period = 0.1;
constexpr std::int32_t explosion_group = 5;
constexpr std::int32_t explosion_dark_group = 2;
constexpr float explosion_pi = 3.1415927f;
constexpr std::uint32_t explosion_rgb = 0x00FFFFFFu;
const D3DXVECTOR3 explosion_up(0, 1, 0);

std::uint32_t with_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (alpha << 24) | (colour & explosion_rgb);
}

struct explosion_shell_t {
    std::uint32_t colour;
    std::int32_t layer;
    float scroll;
};

std::array<explosion_shell_t, 6> explosion_shells(const explosion_palette_t& p)
{
    return {{{0x7D000000u, 2, -0.4f},
             {0x64000000u, 2, -0.8f},
             {p.shell3, 5, 1.0f},
             {p.ring, 5, 1.2f},
             {p.flame, 5, 1.4f},
             {p.shell6, 5, 1.6f}}};
}

// A dome opening to the size while its texture scrolls up or down; its rim (the last ring) clear.
void spawn_explosion_shell(const D3DXVECTOR3& at, float size, const explosion_shell_t& shell)
{
    const SEffectModelDesc desc{at, {0, 0, 0}, 0.0f, shell.colour, with_alpha(shell.colour, 0), {0, 0, 1, 3}};
    auto* dome = new CEffectModel(desc, shell.layer, explosion_piece_life);
    if (!dome->model.CreateSphere(16, 16, 0.0f, 0.6f * explosion_pi)) {
        delete dome;
        return;
    }
    load_effect_texture(dome->texture, "effect06");
    dome->scaleTween = {&TweenLerp3, &EaseSqrt, {size, size, size}, {}};
    dome->uvTween = {&TweenOffset4, &EaseLinear, {0.1f, shell.scroll, 0.1f, shell.scroll}, {}};
    dome->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.6f};
}

// Cylinder k of three: ever lower and wider at its foot, twisting one way, the other or not at
// all; its top ring clear.
void spawn_explosion_cylinder(const D3DXVECTOR3& at, float size, std::uint32_t flame, int k)
{
    const float theta = effect_turn * effect_unit();
    const float h = size * float(5 - k) / 5.0f;
    const std::uint32_t colour = with_alpha(flame, 0x78);
    const SEffectModelDesc desc{at, {0, h, 0}, theta, with_alpha(colour, 0), colour, {0, 0, 4, 1}};
    auto* cylinder = new CEffectModel(desc, explosion_group, explosion_piece_life);
    if (!cylinder->model.CreateCylinder(12, 1.3f + float(k) / 15.0f, 1.0f)) {
        delete cylinder;
        return;
    }
    load_effect_texture(cylinder->texture, "effect09");
    cylinder->scaleTween = {&TweenLerp3, &EaseSqrt, {size, h / 2, size}, {}};
    cylinder->spinTween = {&TweenLerp, &EaseLinear, theta + float(k - 1) * explosion_pi / 10.0f, 0.0f};
    cylinder->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
}

void spawn_explosion_ring(const D3DXVECTOR3& at, float size, std::uint32_t colour)
{
    CPrimitive* ring = hand_over(
        "circle_18", new CPrimitive(quad_desc(at, 0, 0, colour), explosion_group, false, explosion_up,
                                    explosion_piece_life));
    if (!ring)
        return;
    ring->sizeTween = {&TweenLerp2, &EaseSqrt, {1.6f * size, 1.6f * size}, {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

void spawn_fire_impact_opening(const D3DXVECTOR3& at, float s)
{
    SpawnImpactFlash(at, 0xDCC83232u, s, 0.0);
    SpawnBallPrimitives(at, 0x8CC85032u, 0.15f, 1.1f * s, 8, 0.6, 0.0);
}

void spawn_fire_impact_rest(const D3DXVECTOR3& at, float s)
{
    SpawnBillboardEaseSqrt("circle_11", 0.4, at, 1.2f * s, 0x64C85032u, explosion_group);
    if (CBillboard* late = SpawnBillboardEaseSqrt("circle_11", 0.4, at, 1.2f * s, 0x64C85032u, explosion_group))
        late->age = delayed_start(0.05);
    SpawnBall02Burst(at, 0.6f * s);
    new CExplode(at, 0.8f * s, true, 0x00C85032u, -1, true, 0.4, 0.3f * s, 0.3f * s);
    for (const char* sound : {"sb002", "sb005", "ef061"})
        play_sound(sound);
}

} // namespace

explosion_palette_t ExplosionPalette(std::int32_t variant)
{
    switch (variant) {
    case 1:
        return {0x64C89664u, 0xC8C86432u, 0xFAC85032u, 0x64643296u, 0x7DC83232u};
    case 4:
        return {0x64502814u, 0xC8FFD700u, 0xFAC86432u, 0x64969632u, 0x7D3C3C14u};
    case 5:
        return {0x64502814u, 0xC8C86496u, 0xFAFFE6B4u, 0x64643296u, 0x7D28143Cu};
    case 7:
        return {0x6428143Cu, 0xC887CDEBu, 0xFA5FBEFFu, 0x646464C8u, 0x7D3232C8u};
    default:
        return {0x64145014u, 0xC864FA14u, 0xFA32C832u, 0x6464F064u, 0x7D3C3C14u};
    }
}

std::uint32_t ExplosionFlashAlpha(float k, float flashLevel)
{
    const float alpha = k * flashLevel;
    if (!(alpha > 0.0f))
        return 0;
    return alpha >= 255.0f ? 255u : std::uint32_t(alpha);
}

CExplosion::CExplosion(const D3DXVECTOR3& position, bool withSound, float flashLevel, std::int32_t variant,
                       float size)
    : CCatalogueEffect(16), position(position), size(size), withSound(withSound), flashLevel(flashLevel),
      variant(variant)
{
}

bool CExplosion::Update(double dt)
{
    if (!started) {
        started = true;
        Build();
    }
    for (std::uint32_t tick = ticks_in_frame(time, dt, explosion_swirl_period); tick > 0; --tick)
        SendSwirls();
    return time < explosion_life;
}

void CExplosion::Build()
{
    palette = ExplosionPalette(variant);
    for (const explosion_shell_t& shell : explosion_shells(palette))
        spawn_explosion_shell(position, size, shell);
    spawn_explosion_ring(position, size, palette.ring);
    for (int k = 0; k < 3; ++k)
        spawn_explosion_cylinder(position, size, palette.flame, k);
    if (flashLevel > 0) {
        const std::uint32_t ring = with_alpha(palette.ring, ExplosionFlashAlpha(255.0f, flashLevel));
        SpawnBillboardEaseSqrt("circle_11", 1.05, position, 1.65f * size, ring, explosion_group);
        SpawnCylinderModel(position, 3.3f * size, ring, with_alpha(0x6464C8u, ExplosionFlashAlpha(60.0f, flashLevel)),
                           1.0f, 0.9);
    }
    if (withSound)
        for (const char* sound : {"ef929b", "ef078b", "ef079"})
            play_sound(sound);
}

// A swirl of the flame's colour over the scene's and a dark one under it, both rising for 1.4 to
// 1.8 s.
void CExplosion::SendSwirls() const
{
    const double lifetime = 1.4 + 0.4 * effect_unit_double();
    const float z = 1.5f * (0.9f + 0.3f * effect_unit()) * size;
    SpawnWindSwirl(position, with_alpha(palette.flame, 0x64), lifetime, 0.2f * z, z, explosion_group);
    SpawnWindSwirl(position, palette.darkSwirl, lifetime, 0.2f * z, 1.2f * z, explosion_dark_group);
}

void SpawnFireGlow(const D3DXVECTOR3& position, float size)
{
    CPrimitive* glow = hand_over("ball_03", new CPrimitive(quad_desc(position, size, size, 0xFFC86432u),
                                                           explosion_group, false, explosion_up, 0.66));
    if (!glow)
        return;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
}

void SpawnExplosionBlast(const SEffectRequest& request)
{
    const D3DXVECTOR3& at = request.position;
    const float s = request.scale;
    SpawnPrimitiveEaseQuarterRoot("circle_11", 0.7, at, 2.0f * s, 0xC8C85032u, explosion_group);
    SpawnFireGlow(at, 0.28f * s);
    SpawnFireGlow(at, 0.28f * s);
    new CExplosion(at, true, 1.0f, 1, s);
}

void SpawnFireImpact(const D3DXVECTOR3& position, float size)
{
    spawn_fire_impact_opening(position, size);
    spawn_fire_impact_rest(position, size);
}

void SpawnFireImpactSlash(const D3DXVECTOR3& position, float size)
{
    spawn_fire_impact_opening(position, size);
    SpawnHitSlash(position, 0xF0C83232u, 1.2f * size, 12, 0.5f, 0.8, 0.0);
    spawn_fire_impact_rest(position, size);
    play_sound("ef060");
}

} // namespace efEffect
