#include "effect/catalogue/elements/ice_crystal_burst.h"
#include "effect/catalogue/elements/ice_orb.h"
#include "effect/catalogue/elements/ice_wall.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFx_336(const D3DXVECTOR3& position, float size, std::int32_t n, std::int32_t n2)
{
    efEffect::SpawnIceCrystalBurst(position, n, size, n2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_654(const D3DXVECTOR3& position, float size, std::int32_t n)
{
    efEffect::SpawnFallingIceCrystals(position, size, n);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_673(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnIceOrb(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnIce_534(const D3DXVECTOR3& position, float value, float value2, float value3)
{
    return efEffect::SpawnIce(position, value, value2, value3);
}

} // namespace orvane::effect
