#include "effect/catalogue/elements/wind_swirl.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {

CPrimitive* SpawnWindSwirl(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float startSize,
                           float endSize, std::int32_t group)
{
    const SBillboardDesc desc(position, startSize, startSize, effect_turn * effect_unit(), colour, {0, 0, 1, 1});
    CPrimitive* swirl = hand_over("wind_00", new CPrimitive(desc, group, true, D3DXVECTOR3(0, 1, 0), lifetime));
    if (!swirl)
        return nullptr;
    swirl->sizeTween = {&TweenLerp2, &EaseSqrt, {endSize, endSize}, {}};
    const float turning = (effect_word() & 1u) != 0 ? 1.0f : -1.0f;
    swirl->rotationTween = {&TweenOffset, &EaseLinear, turning * (0.5f + 0.5f * effect_unit()), 0.0f};
    swirl->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    return swirl;
}

void SpawnWindSwirlPair(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size, double delay)
{
    for (CPrimitive* swirl : {SpawnWindSwirl(position, colour, lifetime, 0.4f * size, size, 2),
                              SpawnWindSwirl(position, colour, lifetime, 0.2f * size, 0.7f * size, 2)})
        if (swirl)
            swirl->age = -delay;
}

} // namespace efEffect
