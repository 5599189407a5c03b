#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/projectiles/fireball_strike.h"
#include "effect/catalogue/projectiles/morning_shot.h"
#include "effect/catalogue/projectiles/talvor.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CMorningShot(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CMorningShot(position, scale);
}

CEffect* game_catalogue_t::SpawnFire_78(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flight_time)
{
    efEffect::SpawnFireballStrike_78(position, target, flight_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFire_79(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flight_time)
{
    efEffect::SpawnFireballStrike_79(position, target, flight_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFire_659(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size,
                                         std::int32_t variant, double flight_time)
{
    efEffect::SpawnFireballStrike(position, target, size, variant, flight_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnTalvor(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnTalvor(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnTalvor_400(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float scale,
                                           std::int32_t variant, double parameter)
{
    efEffect::SpawnTalvor_400(position, target, scale, variant, parameter);
    return nullptr;
}

} // namespace orvane::effect
