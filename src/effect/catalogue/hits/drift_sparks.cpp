#include "effect/catalogue/hits/drift_sparks.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

void drift_spark(const D3DXVECTOR3& position, std::uint32_t colour, float size, double delay)
{
    D3DXVECTOR3 heading;
    RandomDirection(&heading);
    const float reach = 0.8f * size * std::sqrt(effect_unit());
    const float k = 1.05f * effect_unit() + 0.15f;
    CBillboard* spark =
        hand_over("ball_02", new CBillboard(quad_desc(position + heading * (0.5f * reach), 0.5f * k, 0.5f * k, colour),
                                            0.4, 5));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseLinear, position + heading * (0.9f * reach), {}};
    spark->sizeTween = {&TweenLerp2, &EaseSqrt, {k, k}, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    spark->depthTest = false;
    spark->age = effect_between(0.0, -0.2) - delay;
}

} // namespace

void SpawnDriftSparks(const D3DXVECTOR3& position, std::uint32_t colour, float size, int count, double delay)
{
    for (int i = 0; i < count; ++i)
        drift_spark(position, colour, size, delay);
}

} // namespace efEffect
