#include "effect/catalogue/elements/blizzard.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// A blizzard left for its holder (id 100's, with its rectangle) is answered registered; one that
// registered itself stays as it is.
CEffect* game_catalogue_t::CBlizzard(const D3DXVECTOR3& position, bool register_, bool no_ring, double duration,
                                     double start_time, float ring_size, float spread)
{
    auto* blizzard = new efEffect::CBlizzard(position, register_, no_ring, duration, start_time, ring_size, spread);
    blizzard->Register(1);
    return blizzard;
}

CEffect* game_catalogue_t::SpawnBlizzard_668(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBlizzard_668(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBlizzard_669(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBlizzard_669(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBlizzard_685(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBlizzard_685(position, size);
    return nullptr;
}

} // namespace orvane::effect
