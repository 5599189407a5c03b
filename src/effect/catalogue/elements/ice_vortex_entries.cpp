#include "effect/catalogue/elements/ice_vortex.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFx_665(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnIceVortex(position, size);
    return nullptr;
}

} // namespace orvane::effect
