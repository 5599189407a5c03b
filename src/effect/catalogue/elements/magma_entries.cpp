#include "effect/catalogue/elements/magma.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CMagmaInPlace(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CMagma(position, scale);
}

} // namespace orvane::effect
