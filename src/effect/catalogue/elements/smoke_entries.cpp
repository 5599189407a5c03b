#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CExplode(const D3DXVECTOR3& position, float outer_radius, bool fast_emission,
                                    std::uint32_t colour, std::int32_t particle_mask, bool depth_test, double duration,
                                    float particle_size, float inner_radius)
{
    return new efEffect::CExplode(position, outer_radius, fast_emission, colour, particle_mask, depth_test, duration,
                                  particle_size, inner_radius);
}

// The port's smoke: `size` is the end radius, `factor` the particles' size factor and
// `start_size` the start radius.
CEffect* game_catalogue_t::CSmoke(const D3DXVECTOR3& position, float size, std::uint32_t colour,
                                  const D3DXVECTOR3* drift, double interval, float factor, float start_size)
{
    return new efEffect::CSmoke(position, factor, start_size, size, colour, drift, interval);
}

CEffect* game_catalogue_t::SpawnSmokePuffColored(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                                 const D3DXVECTOR3* velocity, double start_elapsed)
{
    efEffect::SpawnSmokePuffColored(position, colour, size, velocity, start_elapsed);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmokePuff(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSmokePuff(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_3(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSmokeColumn(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmokeBillboards_285(const D3DXVECTOR3& position, float size, double lifetime,
                                                    double start_time)
{
    efEffect::SpawnSmokeCluster(position, size, lifetime, start_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_140(const D3DXVECTOR3& position, float size, std::uint32_t argb,
                                          const D3DXVECTOR3* drift, double seconds)
{
    efEffect::SpawnSmokeCloud(position, argb, size, drift, seconds);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_480(const D3DXVECTOR3& position, float factor, std::uint32_t argb)
{
    efEffect::SpawnExplosion(position, argb, factor);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_578(const D3DXVECTOR3& point, float size, std::uint32_t argb)
{
    efEffect::SpawnSmokeRing(point, argb, size);
    return nullptr;
}

} // namespace orvane::effect
