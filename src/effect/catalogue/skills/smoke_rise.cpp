#include "effect/catalogue/skills/smoke_rise.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {

CBillboard* SpawnSmokeRise(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size, float rise,
                           float aspect)
{
    const float w = size * (0.4f + 0.2f * effect_unit());
    CBillboard* puff = hand_over("smoke_00", new CBillboard(quad_desc(position, w, w, colour), lifetime, 5));
    if (!puff)
        return nullptr;
    puff->positionTween = {&TweenLerp3, &EaseLinear, position + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
    puff->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(2.4f * w, 2.4f * w * aspect), {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    puff->depthTest = true;
    return puff;
}

} // namespace efEffect
