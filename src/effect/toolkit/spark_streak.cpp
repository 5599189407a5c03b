#include "effect/toolkit/spark_streak.h"

#include "effect/toolkit/easing.h"

namespace {

constexpr std::int32_t spark_streak_group = 5;
// The sheet's first cell, upside down: the bright head at the pivot.
const D3DXVECTOR4 spark_streak_uv(0.0f, 1.0f, 0.25f, 0.0f);

} // namespace

CBillboard* SpawnSparkStreak(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float halfWidth,
                             float halfHeight, float rotation, float pivotY)
{
    SBillboardDesc desc(position, halfWidth, halfHeight, rotation, colour, spark_streak_uv);
    desc.pivot = D3DXVECTOR2(0.0f, pivotY);
    auto* streak = new CBillboard(desc, lifetime, spark_streak_group);
    if (!RegisterPrimitiveTextured("spark_ball", streak))
        return nullptr;
    streak->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(0.4f * halfWidth, 0.4f * halfHeight), {}};
    streak->pivotTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(0.0f, 0.4f), {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
    streak->depthTest = false;
    return streak;
}
