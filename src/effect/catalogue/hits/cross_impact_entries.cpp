#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/cross_impacts.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnConcentrate_387(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnChargeImpact(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnConcentrate_456(const D3DXVECTOR3& position, bool big, float size, bool vertical)
{
    efEffect::SpawnCrossImpact(position, big, size, vertical);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_491(const D3DXVECTOR3& position, float size, bool extra_sound)
{
    efEffect::SpawnBluePulseTrain(position, size, extra_sound);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_87(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCrossImpact_87(position, size);
    return nullptr;
}

} // namespace orvane::effect
