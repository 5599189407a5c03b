#include "effect/catalogue/hits/thrown_sparks.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

void ThrowSpark(const D3DXVECTOR3& position, const thrown_spark_form_t& form)
{
    const float q = form.scale;
    const float a = effect_unit() * effect_turn;
    const float d = form.reach * effect_unit();
    const float h = (0.35f * effect_unit() + 0.15f) * q;
    const std::uint32_t alpha = 140 + effect_word() % 115;
    const double lifetime = 0.8 + 0.4 * effect_unit_double();
    const D3DXVECTOR3 start = position + D3DXVECTOR3(std::cos(a) * d, 0.0f, std::sin(a) * d);
    CBillboard* spark =
        hand_over("ball_02", new CBillboard(quad_desc(start, h, h, alpha << 24 | form.rgb), lifetime, 5));
    if (!spark)
        return;
    const float e = effect_unit() * effect_turn;
    const float z = effect_unit() * effect_turn;
    const D3DXVECTOR3 away(std::cos(z) * std::cos(e), std::sin(e), std::sin(z) * std::cos(e));
    const float k = 1.8f - 1.4f * effect_unit();
    const float m = (effect_unit() + 1.0f) * q;
    const float w = 7.0f * effect_unit() + 7.0f;
    const D3DXVECTOR3 launch((form.side + k * away.x * m) * q, (form.upward * w * q + k * away.y) * q,
                             k * away.z * m * q);
    spark->positionTween = {&TweenBallistic, &EaseLinear, launch, D3DXVECTOR3(0.0f, -15.0f * q, 0.0f)};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    spark->depthTest = true;
}

} // namespace efEffect
