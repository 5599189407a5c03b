#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/status/fail_blind.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CBatFailItem(const D3DXVECTOR3& position, float size, float height_factor,
                                        std::uint32_t smoke_colour)
{
    return new efEffect::CBatFailItem(position, size, height_factor, smoke_colour);
}

CEffect* game_catalogue_t::CBatBlindInPlace(const D3DXVECTOR3& position, float scale, std::uint32_t colour,
                                            std::int32_t counter)
{
    return new efEffect::CBatBlind(position, scale, colour, counter);
}

} // namespace orvane::effect
