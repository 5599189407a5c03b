#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/charge_burst.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnConcentrate_444(const D3DXVECTOR3& position, float value, float size)
{
    efEffect::SpawnChargeBurst(position, value, size);
    return nullptr;
}

} // namespace orvane::effect
