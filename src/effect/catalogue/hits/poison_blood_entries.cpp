#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/blood_burst.h"
#include "effect/catalogue/hits/bubble_poison.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CBubblePoison(const D3DXVECTOR3& position, const D3DXVECTOR3& direction,
                                         std::uint32_t colour, float size)
{
    return new efEffect::CBubblePoison(position, direction, colour, size);
}

CEffect* game_catalogue_t::SpawnBloodBurst(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBloodBurst(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBloodDrop(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBloodDrop(position, size);
    return nullptr;
}

} // namespace orvane::effect
