#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/dir_impact.h"
#include "effect/catalogue/hits/down_hit.h"
#include "effect/catalogue/hits/heavy_impact.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CDirImpact(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float length)
{
    return new efEffect::CDirImpact(position, direction, length);
}

CEffect* game_catalogue_t::CDownHitEx(const D3DXVECTOR3& position, float size)
{
    return new efEffect::CDownHitEx(position, size);
}

CEffect* game_catalogue_t::SpawnDownHitEx_618(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnDownHitRings(position, size);
}

CEffect* game_catalogue_t::SpawnFx_553(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnHeavyImpact(position, size);
    return nullptr;
}

} // namespace orvane::effect
