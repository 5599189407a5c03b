#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/projectiles/fire_spear.h"
#include "effect/catalogue/projectiles/spear_volleys.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CFireSpear(const char* texture, const D3DXVECTOR3& position, const D3DXVECTOR3& apex,
                                      const D3DXVECTOR3& target, float size, float burst, std::int32_t launch_count,
                                      double time1, double time2, double time3, double x)
{
    return new efEffect::CFireSpear(texture, position, apex, target, size, burst, launch_count, time1, time2, time3,
                                    x);
}

CEffect* game_catalogue_t::SpawnFireSpear_448(const char* name, const D3DXVECTOR3& position,
                                              const D3DXVECTOR3& target)
{
    efEffect::SpawnThrownSpear(name, position, target);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFireSpear_439(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size)
{
    efEffect::SpawnFireSpearVolley(position, target, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFireSpear_438(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSpearRain(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFireSpear_440(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size)
{
    efEffect::SpawnSpearBarrage(position, target, size);
    return nullptr;
}

} // namespace orvane::effect
