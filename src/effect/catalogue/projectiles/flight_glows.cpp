#include "effect/catalogue/projectiles/flight_glows.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t glow_colour = 0xC86464C8;

} // namespace

owned_particle_t carried_glow(const D3DXVECTOR3& start, float scale, double flightTime)
{
    owned_particle_t glow(new CBillboard(quad_desc(start, 1.5f * scale, 1.5f * scale, 0xFF6464C8), flightTime, 5));
    load_effect_texture(glow->texture, "ball_02");
    return glow;
}

void spawn_tip_glows(const D3DXVECTOR3& tip, const D3DXVECTOR3& flight, float scale, float (*heading)())
{
    const float k = scale;
    if (CBillboard* glow = hand_over("ball_02", new CBillboard(quad_desc(tip, 1.2f * k, 1.2f * k, glow_colour), 0.7, 5))) {
        glow->sizeTween = {&TweenLerp2, &EaseLinear, {0.0f, 0.0f}, {}};
        glow->depthTest = false;
    }
    for (int i = 0; i < 2; ++i) {
        const double lifetime = 0.8 + 0.2 * effect_unit();
        const float size = (0.3f + 0.3f * effect_unit()) * k;
        CBillboard* spark = hand_over("cross_00", new CBillboard(quad_desc(tip, size, size, glow_colour), lifetime, 5));
        if (!spark)
            continue;
        const float a = heading();
        const float m = 8.0f - 4.0f * effect_unit();
        const D3DXVECTOR3 velocity =
            D3DXVECTOR3(6.0f * flight.x + m * std::cos(a), (8.0f * effect_unit() - 4.0f) + 6.0f * flight.y,
                        6.0f * flight.z + m * std::sin(a)) * k;
        spark->positionTween = {&TweenBallistic, &EaseLinear, velocity, {0.0f, -30.0f, 0.0f}};
        spark->alphaTween = {&TweenLerp, &EaseFlicker, 0.0f, 0.0f};
        spark->depthTest = false;
    }
}

} // namespace efEffect
