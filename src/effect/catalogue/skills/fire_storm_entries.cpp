#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/fire_storm.h"
#include "effect/catalogue/skills/god_power.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CFireStorm(const D3DXVECTOR3& position, bool blue, float scale)
{
    return new efEffect::CFireStorm(position, blue, scale);
}

CEffect* game_catalogue_t::CGodPower(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, std::int32_t rings,
                                     float scale)
{
    return new efEffect::CGodPower(position, direction, rings, scale);
}

CEffect* game_catalogue_t::SpawnFireStorm_210(const SEffectRequest& request)
{
    return efEffect::SpawnFireStorm(request);
}

} // namespace orvane::effect
