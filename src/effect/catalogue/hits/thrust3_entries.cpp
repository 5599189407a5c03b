#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/thrust3_spawners.h"
#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CHitThrust3(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool blue,
                                       float scale)
{
    return new efEffect::CHitThrust3(position, direction, blue, scale);
}

CEffect* game_catalogue_t::SpawnFx_189(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnHitThrust3_189(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_191(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnHitThrust3_191(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitThrust3_651(const D3DXVECTOR3& position, float scale, const D3DXVECTOR3& direction)
{
    efEffect::SpawnHitThrust3_651(position, scale, direction);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitThrust3_90(const D3DXVECTOR3& position, float scale, double delay,
                                              const D3DXVECTOR3& direction)
{
    efEffect::SpawnHitThrust3_90(position, scale, delay, direction);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnLightningVolt_233(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnHitThrust3_233(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSparkBalls_255(const D3DXVECTOR3& position, float size, std::uint32_t argb)
{
    efEffect::SpawnSparkBurst(position, argb, size);
    return nullptr;
}

} // namespace orvane::effect
