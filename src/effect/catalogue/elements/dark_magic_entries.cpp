#include "effect/catalogue/elements/dark_magic.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// The handlers pass the size, the extra-sounds switch, the hole count, the big switch and the
// duration.
CEffect* game_catalogue_t::CDarkMagic(const D3DXVECTOR3& position, float value, std::int32_t n, std::int32_t n2,
                                      std::int32_t n3, double seconds)
{
    return new efEffect::CDarkMagic(position, n != 0, n2, n3 != 0, value, seconds);
}

CEffect* game_catalogue_t::SpawnFx_663(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnPurpleBurst(position, size);
    return nullptr;
}

} // namespace orvane::effect
