#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/status/downer.h"
#include "effect/catalogue/status/poison_spiral.h"
#include "effect/catalogue/status/spider_web.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CDowner(const D3DXVECTOR3& position, std::uint32_t colour, float height_unit,
                                   float radius_unit)
{
    return new efEffect::CDowner(position, colour, height_unit, radius_unit);
}

CEffect* game_catalogue_t::SpawnDowner_39(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnDownerRed(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDowner_40(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnDownerOrange(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDowner_391(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnDownerCrosses(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSpiderWeb_93(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSpiderWeb(position, size);
    return nullptr;
}

// The spiral's puff size, radius, sweep and duration, as 94 and 397 pass them.
CEffect* game_catalogue_t::SpawnBatPoison_94(const D3DXVECTOR3& position, float size, float value, float value2,
                                             double seconds)
{
    efEffect::SpawnPoisonSpiral(position, size, value, value2, seconds);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBatPoison_711(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnDoublePoison(position, size);
    return nullptr;
}

} // namespace orvane::effect
