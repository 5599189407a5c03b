#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/wind_blades.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CReppa(const D3DXVECTOR3& position, float size, double delay)
{
    return new efEffect::CReppa(position, size, delay);
}

CEffect* game_catalogue_t::SpawnFx_63(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size,
                                      std::int32_t n2, std::int32_t n3, double seconds)
{
    efEffect::SpawnWindBladeHit(position, target, size, n2 != 0, n3 != 0, seconds);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_64(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float value,
                                      std::uint32_t argb, double seconds, float value2)
{
    efEffect::SpawnWindBlade(position, target, value, argb, seconds, value2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_612(const D3DXVECTOR3& position, const D3DXVECTOR3& target, std::int32_t n,
                                       float size, double seconds)
{
    efEffect::SpawnWindBladeHit_612(position, target, size, n != 0, seconds);
    return nullptr;
}

} // namespace orvane::effect
