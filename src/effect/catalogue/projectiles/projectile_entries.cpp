#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/projectiles/projectile.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CProjectile(std::int32_t kind, const D3DXVECTOR3& start, const D3DXVECTOR3& apex,
                                       const D3DXVECTOR3& end, float scale, double flight_time)
{
    return new efEffect::CProjectile(kind, start, apex, end, scale, flight_time);
}

CEffect* game_catalogue_t::CProjectileInPlace(double flight_time, const D3DXVECTOR3& start, const D3DXVECTOR3& apex,
                                              const D3DXVECTOR3& end, float scale, D3DObject* model)
{
    return new efEffect::CProjectile(start, apex, end, scale, flight_time, model);
}

CEffect* game_catalogue_t::SpawnProjectile_68(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale,
                                              double flight_time)
{
    efEffect::SpawnProjectile_68(start, end, scale, flight_time);
    return nullptr;
}

} // namespace orvane::effect
