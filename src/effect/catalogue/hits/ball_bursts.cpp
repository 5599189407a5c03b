#include "effect/catalogue/hits/ball_bursts.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/hit_colours.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr std::int32_t ball_burst_group = 5;
constexpr int ball_burst_count = 16;

// How one burst's balls are drawn: lifetime base + spread · u, half size base + spread · r,
// and how far and how high they are thrown.
struct ball_burst_form_t {
    double lifeBase, lifeSpread;
    float halfBase, halfSpread;
    float sizeFactor;
    float throwFactor, lift;
    float fall;
};

// One ball: its lifetime, half size, speed and direction drawn in that order.
void throw_ball(const D3DXVECTOR3& position, std::uint32_t colour, float size, const ball_burst_form_t& form,
                double startTime)
{
    const double lifetime = form.lifeBase + form.lifeSpread * effect_unit_double();
    const float half = (form.halfBase + form.halfSpread * effect_unit()) * form.sizeFactor;
    const float speed = (0.6f + 0.6f * effect_unit()) * size;
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    CBillboard* ball =
        hand_over("ball_03", new CBillboard(quad_desc(position, half, half, colour), lifetime, ball_burst_group));
    if (!ball)
        return;
    const D3DXVECTOR3 velocity = direction * (form.throwFactor * speed) + D3DXVECTOR3(0, form.lift * size, 0);
    ball->positionTween = {&TweenBallistic, &EaseSqrt, velocity, D3DXVECTOR3(0, -form.fall, 0)};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    ball->depthTest = false;
    ball->age = delayed_start(startTime);
}

void throw_balls(const D3DXVECTOR3& position, std::uint32_t colour, float size, const ball_burst_form_t& form,
                 double startTime)
{
    for (int i = 0; i < ball_burst_count; ++i)
        throw_ball(position, colour, size, form, startTime);
}

} // namespace

void SpawnBallBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime)
{
    throw_balls(position, colour, size, {0.35, 0.15, 0.2f, 0.3f, 1.0f, 2.5f, 1.8f, 20.0f}, startTime);
    spawn_orange_shine(position, size, startTime);
}

void SpawnColorBallBurst(const D3DXVECTOR3& position, std::uint32_t ballColour, float size, std::uint32_t shineColour,
                         std::uint32_t shineEndColour)
{
    throw_balls(position, ballColour, size, {0.35, 0.15, 0.25f, 0.25f, 1.0f, 2.5f, 1.8f, 20.0f}, 0.0);
    SpawnShineFlash(position, shineColour, size, shineEndColour, 0.2, 0.0);
    orvane::effect::play_sound(size <= 3.0f ? "sb002" : "sb000");
}

void SpawnVariantBallBurst(const SEffectRequest& request)
{
    SpawnColorBallBurst(request.position, HitColorMain(request.variant), request.scale, HitColorShine(request.variant),
                        HitColorShineEnd(request.variant));
}

void SpawnBallBurstSized(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    const float held = std::min(std::max(size, 1.5f), 4.5f);
    // Small bursts fall slower; below size 0.7 they drift up.
    const float fall = 33.0f - std::max(0.0f, 10.0f * (4.0f - size));
    throw_balls(position, colour, size, {0.25, 0.1, 0.05f, 0.07f, held, 3.0f, 3.0f, fall}, 0.0);
}

} // namespace efEffect
