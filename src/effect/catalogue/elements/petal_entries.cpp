#include "effect/catalogue/elements/falling_petals.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CSakura(const char* texture_name, const D3DXVECTOR3& centre, std::uint32_t colour,
                                   float spread_m0, std::int32_t count, float floor_y0, std::int32_t particle_group,
                                   bool mode, double lifetime, double delay, float size)
{
    return new efEffect::CSakura(texture_name, centre, colour, spread_m0, count, floor_y0, particle_group, mode,
                                 lifetime, delay, size);
}

// The start time is the effect's: a negative one delays it.
CEffect* game_catalogue_t::CSakuraInPlace(double start_time, const char* texture, double lifetime,
                                          const D3DXVECTOR3& centre, float size, std::uint32_t colour, float spread,
                                          std::int32_t count, std::int32_t made, float floor_y,
                                          std::int32_t particle_group, bool three_stage)
{
    return new efEffect::CSakura(texture, centre, colour, spread, count, floor_y, particle_group, three_stage,
                                 lifetime, -start_time, size, made);
}

CEffect* game_catalogue_t::SpawnSakura(const D3DXVECTOR3& position, float scale, float height)
{
    efEffect::SpawnSakura(position, scale, height);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSakura_585(const D3DXVECTOR3& centre, float size, std::uint32_t colour, float spread,
                                           std::int32_t count, float floor_y, double lifetime, double delay)
{
    efEffect::SpawnSakuraPetals(centre, size, colour, spread, count, floor_y, lifetime, delay);
    return nullptr;
}

} // namespace orvane::effect
