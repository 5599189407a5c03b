#include "effect/factory/direction.h"

#include "foundation/random.h"

#include <cmath>

namespace {

constexpr float full_turn = 6.2831855f;

} // namespace

D3DXVECTOR3* DirectionFromAngles(D3DXVECTOR3* out, float elevation, float azimuth)
{
    const float level = std::cos(elevation);
    *out = {level * std::cos(azimuth), std::sin(elevation), level * std::sin(azimuth)};
    return out;
}

D3DXVECTOR3* RandomDirection(D3DXVECTOR3* out)
{
    auto& generator = orvane::effect_random();
    const float elevation = orvane::random_range(generator, 0.0f, 1.0f) * full_turn;
    const float azimuth = orvane::random_range(generator, 0.0f, 1.0f) * full_turn;
    return DirectionFromAngles(out, elevation, azimuth);
}
