#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CBillboard* game_catalogue_t::SpawnWindSwirl(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime,
                                             float start_size, float end_size, float particle_group)
{
    return efEffect::SpawnWindSwirl(position, colour, lifetime, start_size, end_size, std::int32_t(particle_group));
}

} // namespace orvane::effect
