#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/projectiles/talisman_hold.h"
#include "effect/catalogue/projectiles/talisman_strike.h"
#include "effect/catalogue/projectiles/thrown_talisman.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CMorvekAttack(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                         float rotation, double time)
{
    return new efEffect::CMorvekAttack(start, target, rotation, time, size);
}

CEffect* game_catalogue_t::CMorvekGourai(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                         float rotation, double time1, double time2)
{
    return new efEffect::CMorvekGourai(start, target, rotation, time1, time2, size);
}

CEffect* game_catalogue_t::CMorvekHold(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                       float rotation, double time1, double time2)
{
    return new efEffect::CMorvekHold(start, target, rotation, time1, time2, size);
}

CEffect* game_catalogue_t::SpawnMorvekSexy(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnMorvekSexy(position, scale);
    return nullptr;
}

double game_catalogue_t::SpawnFuda_645(const D3DXVECTOR3& position, float scale, std::int32_t kind, bool flag,
                                       double delay)
{
    return efEffect::SpawnTalisman(position, kind, flag, delay, scale);
}

} // namespace orvane::effect
