#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/magic_circle.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnMagicCircle_415(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnMagicCircle(position, size);
    return nullptr;
}

} // namespace orvane::effect
