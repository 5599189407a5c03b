#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/lightning_strike.h"
#include "effect/catalogue/skills/rising_blow.h"
#include "effect/catalogue/skills/stone_thrust.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnHitThrust2_62(const D3DXVECTOR3& position, float value, float value2)
{
    efEffect::SpawnStoneThrust_192(position, value, value2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnLightningStrike(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnLightningStrike(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnRotateBlow_188(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRisingBlow_188(position, size);
    return nullptr;
}

} // namespace orvane::effect
