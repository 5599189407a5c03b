#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/circle_rise.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnCircleRise_388(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCircleRise_388(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCircleRise_638(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCircleRise_638(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCircleRise_648(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCircleRise_648(position, size);
    return nullptr;
}

} // namespace orvane::effect
