#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/flare_burst.h"
#include "effect/catalogue/hits/thrust_spawners.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CFlareBurst(const D3DXVECTOR3& position, double lifetime, double start_time,
                                       float direction_value, float size)
{
    return new efEffect::CFlareBurst(position, lifetime, start_time, direction_value, size);
}

CEffect* game_catalogue_t::CHitThrust2(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool cold, float size)
{
    return new efEffect::CHitThrust2(position, direction, cold, size);
}

CEffect* game_catalogue_t::SpawnFx_137(const SEffectRequest& request)
{
    efEffect::SpawnSparkBurst(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_141(const SEffectRequest& request)
{
    efEffect::SpawnSpiralColumns(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitThrust2_138(const SEffectRequest& request)
{
    return efEffect::SpawnHitIceThrust(request);
}

} // namespace orvane::effect
