#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/knife_bursts.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFx_65(const D3DXVECTOR3& position, std::uint32_t colour, float size, float rotation)
{
    efEffect::SpawnKnifeBurst_65(position, colour, size, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_159(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnKnifeBurst_159(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_203(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnKnifeSkill_203(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_204(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    efEffect::SpawnKnifeBurst_204(position, size, angle, facing);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_641(const D3DXVECTOR3& position, float size, double delay)
{
    efEffect::SpawnKnifeSpray_641(position, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_707(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    efEffect::SpawnKnifeBurst_707(position, size, angle, facing);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_710(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBladeFlurry_710(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_157(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    efEffect::SpawnKnifeSkill_157(position, colour, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_435(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                               float width, float rotation)
{
    efEffect::SpawnKnifeBurst(position, colour, size, width, rotation);
    return nullptr;
}

} // namespace orvane::effect
