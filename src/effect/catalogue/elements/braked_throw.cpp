#include "effect/catalogue/elements/braked_throw.h"

#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

braked_throw_t draw_braked_throw(float halfSize, float reach, float liftBase, float liftSpread)
{
    const float a = effect_angle_below_turn();
    const float k = reach * effect_unit();
    braked_throw_t thrown{};
    thrown.vx = k * std::cos(a) * halfSize;
    thrown.vz = k * std::sin(a) * halfSize;
    thrown.brake = -1.3f - 0.3f * effect_unit();
    thrown.lift = (liftBase + liftSpread * effect_unit()) * halfSize;
    return thrown;
}

SVector3Tween braked_motion(const braked_throw_t& thrown, const D3DXVECTOR3& startVelocity, double lifetime)
{
    // Over the lifetime, so that the path is one of the life's fraction.
    const auto L = float(lifetime);
    return {&TweenBallistic, &EaseLinear,
            D3DXVECTOR3((startVelocity.x + thrown.vx) / L, startVelocity.y / L, (startVelocity.z + thrown.vz) / L),
            D3DXVECTOR3(thrown.brake * thrown.vx / (L * L), thrown.lift / (L * L), thrown.brake * thrown.vz / (L * L))};
}

} // namespace efEffect
