#include "effect/catalogue/elements/move_fire.h"

#include "effect/catalogue/elements/fire_puff.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr double move_fire_launch = 0.01;
constexpr double move_fire_trail_period = 0.025;
constexpr double move_fire_puff_lifetime = 0.4;

} // namespace

CMoveFire::CMoveFire(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour, double travelTime,
                     float size)
    : CCatalogueEffect(16), travelTime(travelTime), start(start), end(end), size(size), colour(colour)
{
    assets.LoadTextures({"smoke_00"});
}

bool CMoveFire::Update(double dt)
{
    if (moments.due(1, time, move_fire_launch))
        launch();
    const std::uint32_t ticks = ticks_in_frame(time, dt, move_fire_trail_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const double f = flown(tick_stamp(time, dt, move_fire_trail_period, k));
        const D3DXVECTOR3 point = start + (end - start) * float(f);
        const float puffSize = size * orvane::random_range(orvane::effect_random(), 0.8f, 1.2f);
        SpawnFirePuff(point, colour, puffSize, nullptr, move_fire_puff_lifetime);
        if (f >= 1.0)
            return false;
    }
    return true;
}

void CMoveFire::launch() const
{
    SpawnFlyingSmokeBall(start, end, colour, travelTime, 2.5f * size);
    orvane::effect::play_sound("ef044");
    orvane::effect::play_sound("ef064");
}

CBBAfter* SpawnFlyingSmokeBall(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour,
                               double travelTime, float halfSize)
{
    auto* ball = hand_over("smoke", new CBBAfter(quad_desc(start, halfSize, halfSize, colour), 5, travelTime));
    if (!ball)
        return nullptr;
    ball->afterImageInterval = 0.033;
    ball->afterImageLifetime = 0.3;
    ball->positionTween = {&TweenLerp3, &EaseLinear, end, {}};
    ball->sizeTween = {&TweenLerp2, &EaseLinear, {0.0f, 0.0f}, {}};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 1.0f};
    return ball;
}

double CMoveFire::flown(double at) const
{
    return travelTime > 0.0 ? at / travelTime : 1.0;
}

} // namespace efEffect
