#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/knife_bursts.h"
#include "effect/catalogue/skills/knife_flurries.h"
#include "effect/catalogue/skills/knife_whirl.h"
#include "effect/catalogue/skills/petal_flurries.h"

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

CEffect* game_catalogue_t::SpawnKnifeSkill04(const D3DXVECTOR3& position, float scale, float angle)
{
    efEffect::SpawnKnifeSkill04(position, scale, angle);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_207(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnKnifeSkill_207(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_228(const D3DXVECTOR3& position, std::int32_t strikes, float scale,
                                               double interval)
{
    efEffect::SpawnKnifeSkill_228(position, strikes, scale, interval);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_229(const D3DXVECTOR3& position, std::int32_t strikes, float scale,
                                               double interval)
{
    efEffect::SpawnKnifeSkill_229(position, strikes, scale, interval);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_230(const D3DXVECTOR3& position, std::int32_t strikes, float scale,
                                               double interval)
{
    efEffect::SpawnKnifeSkill_230(position, strikes, scale, interval);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_435(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                               float width, float rotation)
{
    efEffect::SpawnKnifeBurst(position, colour, size, width, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_66(const D3DXVECTOR3& position, std::int32_t strikes, float scale,
                                              bool with_slashes, std::uint32_t colour, double interval)
{
    efEffect::SpawnKnifeSkill_66(position, strikes, scale, with_slashes, colour, interval);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_587(const D3DXVECTOR3& position)
{
    efEffect::SpawnKnifeSkill_587(position);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnKnifeSkill_709(const D3DXVECTOR3& position)
{
    efEffect::SpawnKnifeFlurry_709(position);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnRotateBlow_586(const D3DXVECTOR3& position)
{
    efEffect::SpawnPetalBlow(position);
    return nullptr;
}

} // namespace orvane::effect
