#include "effect/catalogue/elements/fire_puff.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

CBillboard* SpawnFirePuff(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                          const D3DXVECTOR3* extraVelocity, double lifetime)
{
    const float s = size;
    const float w = orvane::random_range(orvane::effect_random(), 0.4f, 0.6f) * s;
    CBillboard* puff = hand_over("smoke", new CBillboard(quad_desc(position, w, w, colour), lifetime, 5));
    if (!puff)
        return nullptr;
    const float theta = effect_unit() * effect_turn;
    const float m = orvane::random_range(orvane::effect_random(), 0.0f, 5.0f);
    const float k = orvane::random_range(orvane::effect_random(), 1.3f, 1.6f);
    const float h = orvane::random_range(orvane::effect_random(), 1.5f, 2.0f);
    const D3DXVECTOR3 thrown(m * s * std::cos(theta), 0, m * s * std::sin(theta));
    const D3DXVECTOR3 launch = extraVelocity ? thrown + *extraVelocity : thrown;
    const D3DXVECTOR3 acceleration(-k * thrown.x, h * s, -k * thrown.z);
    // Scaled by the lifetime so that the path is one of the life's fraction; a puff of no
    // lifetime stays put instead of dividing by it.
    const float perLife = lifetime > 0.0 ? float(1.0 / lifetime) : 0.0f;
    puff->positionTween = {&TweenBallistic, &EaseLinear, launch * perLife, acceleration * (perLife * perLife)};
    puff->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * w, 2.4f * w}, {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    return puff;
}

} // namespace efEffect
