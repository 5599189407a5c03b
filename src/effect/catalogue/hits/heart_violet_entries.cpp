#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/heart_violet.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnHearts_80(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnHeartPop(position, size);
    return nullptr;
}

// The violet impact of 430's row and of 431.
CEffect* game_catalogue_t::SpawnFx_430(const D3DXVECTOR3& point, float value)
{
    efEffect::SpawnImpact_431(point, value);
    return nullptr;
}

// The violet rotating hit of 430, 432 and 566.
CEffect* game_catalogue_t::SpawnRotateHit_430(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRotateHit_432(position, size);
    return nullptr;
}

} // namespace orvane::effect
