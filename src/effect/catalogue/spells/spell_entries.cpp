#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/spells/catastrophe.h"
#include "effect/catalogue/spells/energy_ball.h"
#include "effect/catalogue/spells/fire_spiral.h"
#include "effect/catalogue/spells/galaxy_ball.h"
#include "effect/catalogue/spells/iceberg.h"
#include "effect/catalogue/spells/spiral_pillar.h"
#include "effect/catalogue/spells/tempest.h"
#include "effect/catalogue/spells/world_end.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CWorldEnd(const D3DXVECTOR3& position, std::uint32_t main_colour,
                                     std::uint32_t flash_colour, float scale)
{
    return new efEffect::CWorldEnd(position, main_colour, flash_colour, scale);
}

CEffect* game_catalogue_t::SpawnCureBadStatus_421(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSpiralPillar(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnUpper_423(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnUpper_423(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::CIceberg(const D3DXVECTOR3& position, const D3DXVECTOR3& extents, float size_s)
{
    return new efEffect::CIceberg(position, extents, size_s);
}

CEffect* game_catalogue_t::CCatastrophe(const D3DXVECTOR3& position, float size_s)
{
    return new efEffect::CCatastrophe(position, size_s);
}

CEffect* game_catalogue_t::CTempest(const D3DXVECTOR3& position, float size_s)
{
    return new efEffect::CTempest(position, size_s);
}

// The fire spiral: 428 passes the speed 1, 666 the speed 2.
CEffect* game_catalogue_t::SpawnConcentrate_428(const D3DXVECTOR3& position, float size, std::int32_t n)
{
    efEffect::SpawnFireSpiral(position, size, double(n));
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFire(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnFire(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnGalaxyBall(const D3DXVECTOR3& position, float scale, bool violet, double lifetime)
{
    efEffect::SpawnGalaxyBall(position, scale, violet, lifetime);
    return nullptr;
}

// Handed back unregistered to the holder that asked for it.
CEffect* game_catalogue_t::CEnergyBallInPlace(const D3DXVECTOR3& position, float scale, std::int32_t variant)
{
    return new efEffect::CEnergyBall(position, scale, variant);
}

} // namespace orvane::effect
