#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/healing.h"
#include "effect/catalogue/support/point_cure.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CHealing(const D3DXVECTOR3& position, float radius, float height, float size_factor,
                                    std::uint32_t colour, std::int32_t afterglow_count, float big_cross_size)
{
    return new efEffect::CHealing(position, radius, height, size_factor, colour, afterglow_count, big_cross_size);
}

CEffect* game_catalogue_t::CPointCure(const D3DXVECTOR3& position, float size, std::uint32_t colour, bool full,
                                      float cross_scale)
{
    return new efEffect::CPointCure(position, size, colour, full, cross_scale);
}

} // namespace orvane::effect
