#include "effect/catalogue/elements/explosion_sprites.h"
#include "effect/catalogue/elements/special_fire.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// The rain takes its angle from the request's first value; the scale the handler passes sizes
// nothing of it.
CEffect* game_catalogue_t::CSpecialFire(const D3DXVECTOR3& position, float /*scale*/, float value)
{
    return new efEffect::CSpecialFire(position, value);
}

CEffect* game_catalogue_t::SpawnExplosionSprites(const D3DXVECTOR3& position, bool depth_test, double lifetime,
                                                 float half_size, double start_age)
{
    efEffect::SpawnExplosionSprites(position, depth_test, lifetime, half_size, start_age);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSpecialFire_98(const SEffectRequest& request)
{
    return efEffect::SpawnSpecialFireAtView(request);
}

} // namespace orvane::effect
