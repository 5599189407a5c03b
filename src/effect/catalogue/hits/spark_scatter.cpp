#include "effect/catalogue/hits/spark_scatter.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr int spark_scatter_count = 24;

} // namespace

void SpawnSparkScatter(const D3DXVECTOR3& centre, std::uint32_t colour, float spread)
{
    for (int i = 0; i < spark_scatter_count; ++i) {
        const double lifetime = 0.3 + 0.2 * effect_unit();
        const float size = (0.3f + 0.4f * effect_unit()) * 0.7f;
        const std::uint32_t alpha = 128u + effect_word() % 127u;
        const std::uint32_t tint = (colour & 0x00FFFFFFu) | alpha << 24;
        CBillboard* spark = hand_over("ball_03", new CBillboard(quad_desc(centre, size, size, tint), lifetime, 5));
        if (!spark)
            continue;
        const float reach = (0.6f + 0.6f * effect_unit()) * spread;
        D3DXVECTOR3 direction;
        RandomDirection(&direction);
        spark->positionTween = {&TweenLerp3, &EaseSqrt, centre + direction * (1.5f * reach), {}};
        spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
        spark->depthTest = false;
    }
}

} // namespace efEffect
