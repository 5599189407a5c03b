#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/heal_spiral.h"
#include "effect/catalogue/support/simple_heal.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CHeal(float size, float size2, const D3DXVECTOR3& position, std::uint32_t colour,
                                 std::int32_t burst_count, float cross_variant)
{
    return new efEffect::CHeal(size, size2, position, colour, burst_count, cross_variant != 0.0f);
}

CEffect* game_catalogue_t::CSimpleHealInPlace(const D3DXVECTOR3& position, float scale, std::uint32_t rgb,
                                              std::int32_t alpha, std::int32_t kind, std::int32_t counter, bool flag)
{
    return new efEffect::CSimpleHeal(position, scale, rgb, alpha, kind, counter, flag);
}

} // namespace orvane::effect
