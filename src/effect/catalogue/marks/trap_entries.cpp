#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/marks/set_trap.h"
#include "effect/catalogue/marks/trap_spring.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CSetTrap(const D3DXVECTOR3& position, float size)
{
    return new efEffect::CSetTrap(position, size);
}

CEffect* game_catalogue_t::SpawnSpiderWeb_279(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnTrapSpring_279(position, size);
    return nullptr;
}

} // namespace orvane::effect
