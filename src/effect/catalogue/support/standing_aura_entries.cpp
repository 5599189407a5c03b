#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/standing_auras.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CFlowerLightInPlace(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CFlowerLight(position, scale);
}

CEffect* game_catalogue_t::CYinyangInPlace(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CYinyang(position, scale);
}

} // namespace orvane::effect
