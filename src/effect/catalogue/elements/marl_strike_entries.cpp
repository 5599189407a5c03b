#include "effect/catalogue/elements/marl_strike.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// The strike takes the handler's holder over; the fade levels, counter and state the handler
// passes are the holder's own defaults and a spin of 0.
CEffect* game_catalogue_t::CMarlStrikeInPlace(EffectFieldMap* model, float /*alpha*/, float /*fade*/,
                                              std::int32_t /*counter*/, double time1, double time2, double time3,
                                              float size, float scale, const D3DXVECTOR3& position, float height,
                                              float angle, std::int32_t state)
{
    const efEffect::marl_strike_t strike{time1, time2, time3, size, scale, position, height, angle, float(state)};
    return new efEffect::CMarlStrike(model, strike);
}

} // namespace orvane::effect
