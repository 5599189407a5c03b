#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/critical_hit.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCriticalHit(const D3DXVECTOR3& position, float size, std::uint32_t slash_colour,
                                        std::uint32_t flash_colour)
{
    return new efEffect::CCriticalHit(position, size, slash_colour, flash_colour);
}

} // namespace orvane::effect
