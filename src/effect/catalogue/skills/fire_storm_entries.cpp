#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/fire_storm.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CFireStorm(const D3DXVECTOR3& position, bool blue, float scale)
{
    return new efEffect::CFireStorm(position, blue, scale);
}

CEffect* game_catalogue_t::SpawnFireStorm_210(const SEffectRequest& request)
{
    return efEffect::SpawnFireStorm(request);
}

} // namespace orvane::effect
