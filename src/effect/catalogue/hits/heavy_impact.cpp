#include "effect/catalogue/hits/heavy_impact.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/drift_sparks.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>
#include <cstdint>

namespace efEffect {
namespace {

constexpr std::uint32_t heavy_impact_pink = 0xC86496u;
constexpr int heavy_impact_sparks = 32;

void heavy_impact_flash(const D3DXVECTOR3& position, float size, int i)
{
    CBillboard* flash = hand_over("hit1", new CBillboard(quad_desc(position, 0.0f, 0.0f, 0xA06464C8u), 0.2, 5));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseSqrt, {2.0f * size, 2.0f * size}, {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    flash->depthTest = false;
    flash->age = delayed_start(0.05 * i);
}

} // namespace

void SpawnHeavyImpact(const D3DXVECTOR3& position, float size)
{
    const float s = size;
    for (int i = 0; i < 2; ++i)
        heavy_impact_flash(position, s, i);
    SpawnBallBurst(position, 0xC8C86432u, s, 0.0);
    for (int i = 0; i < 3; ++i)
        if (CBillboard* ring = SpawnBillboardEaseSqrt("circle_30", 0.3, position, 1.5f * s, 0x64C86496u, 5))
            ring->age = delayed_start(0.05 * i);
    SpawnHitShards(position, 0x64000000u | heavy_impact_pink, 2.5f * s, 16, 1.0f, 1.2, 0.0);
    SpawnDriftSparks(position, 0xC8000000u | heavy_impact_pink, s, heavy_impact_sparks, 0.0);
    for (int i = 0; i < 2; ++i)
        if (CEffectModel* ring =
                SpawnCylinderModel(position, 5.0f * s, 0x32000000u | heavy_impact_pink, 0x64000000u | heavy_impact_pink,
                                   0.4f, 0.6))
            ring->time = delayed_start(0.1 * i);
    orvane::effect::play_sound("ef061");
    orvane::effect::play_sound("sb006");
    orvane::effect::play_sound("sb023");
}

} // namespace efEffect
