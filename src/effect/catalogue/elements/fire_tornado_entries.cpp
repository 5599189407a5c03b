#include "effect/catalogue/elements/fire_tornado.h"
#include "effect/catalogue/elements/smoke_ball.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnMolotov_714(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnFireTornado(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnMolotov_715(const D3DXVECTOR3& position)
{
    efEffect::SpawnFireBombStorm(position);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmokeBall(const D3DXVECTOR3& position)
{
    efEffect::SpawnSmokeBall(position);
    return nullptr;
}

} // namespace orvane::effect
