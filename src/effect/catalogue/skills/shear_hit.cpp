#include "effect/catalogue/skills/shear_hit.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/explosion_sprites.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/spark_scatter.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr int shear_sprite_pairs = 20;

struct shear_colours_t {
    std::uint32_t explosion;
    std::uint32_t hitRing;
};

void spawn_shear_hit(const D3DXVECTOR3& position, float s, const shear_colours_t& colours)
{
    SpawnCylinderModel(position, 1.8f * s, 0xFFC86432, 0x3C6464C8, 1.0f, 0.5);
    new CExplode(position, 0.3f * s, true, colours.explosion, 1, false, 0.4, 0.3f * s, 0);
    new CExplode(position, 0.5f * s, true, colours.explosion, 1, false, 0.4, 0.3f * s, 0.3f * s);
    SpawnSparkBurst(position, 0, s);
    SpawnHitRing(position, colours.hitRing, 0.3f, 1.2f * s, 1.0, 0.0);
    new CShearHit(position, 0.2f * s);
}

// Pair i lies i / 40 of the scale out along a direction of its own and starts 6 ms after the one
// before.
void spawn_shear_sprites(const D3DXVECTOR3& position, float s, float m)
{
    for (int i = 0; i < shear_sprite_pairs; ++i) {
        const float azimuth = effect_unit() * effect_turn;
        const float elevation = effect_unit() * effect_turn;
        const D3DXVECTOR3 direction(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                    std::cos(elevation) * std::sin(azimuth));
        const float size = (0.2f + 0.2f * effect_unit()) * s * m;
        SpawnExplosionSprites(position + direction * (float(i) * s / 40), false, 0.7, size, -0.006 * i);
    }
}

} // namespace

CShearHit::CShearHit(const D3DXVECTOR3& position, float scale) : CCatalogueEffect(16), position(position), scale(scale)
{
    for (const char* sound : {"ef073", "ef060", "ef061", "ef704", "ef803"})
        orvane::effect::play_sound(sound);
}

bool CShearHit::Update(double /*dt*/)
{
    lay_picture(5, 0.4, 0xA0C83232, {0.5f, 0.5f, 1, 1}, 7.5f * scale);
    lay_picture(5, 0.28, 0xA0C83232, {0, 0.5f, 0.5f, 1}, 12 * scale);
    lay_picture(6, 0.4, 0x3CFFFFFF, {0.5f, 0.5f, 1, 1}, 12 * scale);
    SpawnSparkScatter(position, 0xFFC83232, 8 * scale);
    return false;
}

// One quarter of the picture growing from nothing along the square root while it fades out.
void CShearHit::lay_picture(std::int32_t group, double lifetime, std::uint32_t colour, const D3DXVECTOR4& uv,
                            float size) const
{
    CBillboard* picture =
        hand_over("recite_0", new CBillboard(SBillboardDesc(position, 0, 0, 0, colour, uv), lifetime, group));
    if (!picture)
        return;
    picture->sizeTween = {&TweenLerp2, &EaseSqrt, {size, size}, {}};
    picture->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    picture->depthTest = false;
}

void SpawnShearHit_186(const D3DXVECTOR3& position, float scale)
{
    spawn_shear_hit(position, scale, {0x8CC85032, 0xC8C86432});
}

void SpawnShearHit_465(const D3DXVECTOR3& position, float scale)
{
    spawn_shear_hit(position, scale, {0x8C32C832, 0xC832C832});
}

void SpawnShearHit_187(const D3DXVECTOR3& position, bool big, float scale)
{
    const float s = scale;
    const float m = big ? 1.2f : 1.0f;
    SpawnHitRing(position, 0xC8C86432, 0.1f, 1.2f * s, 1.0, 0.0);
    SpawnShineFlash(position, 0x00C86432, 2.5f * s * m, 0x00C83232, 0.2, 0.0);
    SpawnHitSlash(position, 0xF0C83232, 1.5f * s * m, 16, 0.7f, 0.8, 0.0);
    new CConcentrate(position, 8 * s, 0.2f, 0x786464C8, 5, 0.15, 0.005);
    if (big)
        new CConcentrate(position, 8 * s, 0.2f, 0x78C86432, 5, 0.15, 0.005);
    spawn_shear_sprites(position, s, m);
    for (int i = 0; i < 3; ++i)
        new CExplode(position, s * m, true, 0x8CC85032, 1, false, 0.7, 0.3f * s * m, 0);
    orvane::effect::spawn_ring_billboards(position, 2 * s, 0x64C83232, 4 * s, 0x64FFFFFF);
    for (const char* sound : {"ef073", "ef060", "ef061", "ef704", "ef803", "ef703", "ef078c"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
