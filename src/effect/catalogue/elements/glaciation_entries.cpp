#include "effect/catalogue/elements/glaciation.h"
#include "effect/catalogue/elements/ice_pillar.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CGlaciation(const D3DXVECTOR3& centre, double duration, double delay, float size)
{
    return new efEffect::CGlaciation(centre, duration, delay, size);
}

CEffect* game_catalogue_t::SpawnGlaciation_146(const SEffectRequest& request)
{
    return efEffect::SpawnGlaciation_146(request);
}

CEffect* game_catalogue_t::SpawnFx_487(const D3DXVECTOR3& position, float value, const D3DXVECTOR3& point)
{
    return efEffect::SpawnIcePillar(position, point, value);
}

} // namespace orvane::effect
