#include "effect/catalogue/hits/heart_violet.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/impact_presets.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {

void SpawnHeartPop(const D3DXVECTOR3& position, float scale)
{
    const float size = (0.4f + 0.2f * effect_unit()) * scale;
    const float tilt = 0.4f * effect_unit() - 0.2f;
    SBillboardDesc desc = quad_desc(position, size, size, 0xC8C86496);
    desc.rotation = tilt;
    if (CBillboard* heart = hand_over("heart_01", new CBillboard(desc, 0.4, 5))) {
        heart->sizeTween = {&TweenLerp2, &EaseLinear, {3.0f * size, 3.0f * size}, {}};
        heart->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
        heart->depthTest = false;
    }
    SpawnShineFlash(position, 0x00C86496, 1.5f * scale, 0x00C86496, 0.5, 0.0);
}

void SpawnImpact_431(const D3DXVECTOR3& position, float scale)
{
    SpawnImpact_13(position, scale / 2.0f, effect_turn * effect_unit());
    orvane::effect::play_sound("ef014");
}

void SpawnRotateHit_432(const D3DXVECTOR3& position, float scale)
{
    new CRotateHit(position, 0xC86464C8, 0.3, scale);
    orvane::effect::play_sound("ef810");
    orvane::effect::play_sound("ef061");
}

} // namespace efEffect
