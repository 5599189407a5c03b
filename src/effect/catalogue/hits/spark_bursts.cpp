#include "effect/catalogue/hits/spark_bursts.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cstdint>

namespace efEffect {
namespace {

constexpr int spark_burst_count = 20;

void throw_spark_burst(const D3DXVECTOR3& position, float size, const char* texture, std::uint32_t colour)
{
    for (int i = 0; i < spark_burst_count; ++i) {
        const float scale = i < spark_burst_count / 2 ? 1.0f : 0.5f;
        const float side = (1.4f + 0.7f * effect_unit()) * 0.2f * scale;
        CBillboard* spark = hand_over(texture, new CBillboard(quad_desc(position, side, side, colour), 0.49, 5));
        if (!spark)
            continue;
        const float reach = -(1.2f + 0.6f * effect_unit()) * 1.4f * size;
        D3DXVECTOR3 direction;
        RandomDirection(&direction);
        spark->positionTween = {&TweenLerp3, &EaseSqrt, position + direction * reach, {}};
        spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.9f};
        spark->depthTest = false;
        spark->age = delayed_start(0.07 * effect_unit_double());
    }
}

} // namespace

void SpawnBall02Burst(const D3DXVECTOR3& position, float size)
{
    throw_spark_burst(position, size, "ball_02", 0xA0C85032);
}

void SpawnBubbleBurst_287(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const float s = request.scale;
    SpawnImpactFlash(p, 0xDC3232C8, s, 0.0);
    SpawnBallPrimitivesToHalf(p, 0x8C6464C8, 0.15f, 1.1f * s, 8, 0.6, 0.0);
    SpawnCircleFlashPair(p, 0xC86464C8, s, 0.0);
    throw_spark_burst(p, s, "Bubble_add", 0xA0FFFFFF);
    orvane::effect::play_sound("sb002");
    orvane::effect::play_sound("sb005");
}

} // namespace efEffect
