#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/fatal_hit.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFatalHit(const D3DXVECTOR3& position, std::uint32_t colour, std::uint32_t ring_colour,
                                         float scale)
{
    efEffect::SpawnFatalHit(position, colour, ring_colour, scale);
    return nullptr;
}

} // namespace orvane::effect
