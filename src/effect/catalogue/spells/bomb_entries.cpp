#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/spells/cadrie_bomb.h"
#include "effect/catalogue/spells/quina_bomb.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCadrieBomb(const D3DXVECTOR3& position, float size, double duration)
{
    return efEffect::SpawnCadrieBomb(position, size, duration);
}

CEffect* game_catalogue_t::CQuinaBomb(const D3DXVECTOR3& position, float size, double duration)
{
    return new efEffect::CQuinaBomb(position, size, duration);
}

} // namespace orvane::effect
