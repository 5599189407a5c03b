#include "effect/catalogue/status/ball02_trail.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

void SpawnBall02Trail(const D3DXVECTOR3& centre, std::uint32_t colour, float radius, std::int32_t group, double delay)
{
    const std::uint32_t dimmedAlpha = std::uint32_t(0.6 * double(colour >> 24));
    const std::uint32_t dimmed = (colour & 0x00FFFFFF) | (dimmedAlpha << 24);
    const D3DXVECTOR4 full = ColorToFloat4(colour);
    for (int i = 0; i < 30; ++i) {
        const float angle = effect_turn * effect_unit();
        // Not weighted by area: the balls crowd towards the centre.
        const float distance = radius * effect_unit();
        const D3DXVECTOR3 start(centre.x + distance * std::cos(angle), centre.y, centre.z + distance * std::sin(angle));
        const float base = radius * (0.2f + 0.2f * effect_unit());
        CBillboard* ball = hand_over("ball_02", new CBillboard(quad_desc(start, base, 2.0f * base, dimmed), 0.7, group));
        if (!ball)
            continue;
        const D3DXVECTOR3 top(start.x, start.y + 3.0f * radius * (2.0f + 0.5f * effect_unit()), start.z);
        ball->positionTween = {&TweenLerp3, &EaseSquare, top, {}};
        ball->sizeTween = {&TweenLerp2, &EaseLinear, {3.0f * base, 6.0f * base}, {}};
        ball->colorTween = {&TweenLerp4, &EaseLinear, full, {}};
        ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        ball->age = delayed_start(delay + 0.01 * i);
    }
}

} // namespace efEffect
