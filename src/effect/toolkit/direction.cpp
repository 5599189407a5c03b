#include "effect/toolkit/direction.h"

#include "effect/toolkit/effect_draws.h"

#include <cmath>

D3DXVECTOR3* DirectionFromAngles(D3DXVECTOR3* out, float elevation, float azimuth)
{
    const float level = std::cos(elevation);
    *out = {level * std::cos(azimuth), std::sin(elevation), level * std::sin(azimuth)};
    return out;
}

D3DXVECTOR3* RandomDirection(D3DXVECTOR3* out)
{
    const float elevation = effect_unit() * effect_turn;
    const float azimuth = effect_unit() * effect_turn;
    return DirectionFromAngles(out, elevation, azimuth);
}

D3DXVECTOR3 RandomDirectionBelowTurn()
{
    const float elevation = effect_angle_below_turn();
    const float azimuth = effect_angle_below_turn();
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    return direction;
}
