#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CExplosion(const D3DXVECTOR3& position, bool with_sound, float flash_level,
                                      std::int32_t variant, float size)
{
    return new efEffect::CExplosion(position, with_sound, flash_level, variant, size);
}

CEffect* game_catalogue_t::SpawnFx_264(const SEffectRequest& request)
{
    efEffect::SpawnExplosionBlast(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnExplode_288(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnFireImpact(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnExplode_289(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnFireImpactSlash(position, size);
    return nullptr;
}

} // namespace orvane::effect
