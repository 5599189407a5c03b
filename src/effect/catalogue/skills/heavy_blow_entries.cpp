#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/rising_blow.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnRotateBlow_188(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRisingBlow_188(position, size);
    return nullptr;
}

} // namespace orvane::effect
