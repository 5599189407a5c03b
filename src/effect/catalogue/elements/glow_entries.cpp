#include "effect/catalogue/elements/glow_particles.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnAuraPulseParticles(const D3DXVECTOR3& position, float radius, float half_size,
                                                   std::int32_t kind)
{
    efEffect::SpawnAuraPulseParticles(position, radius, half_size, kind);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnAuraRedParticle(const D3DXVECTOR3& position, float radius, float half_size)
{
    efEffect::SpawnAuraRedParticle(position, radius, half_size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnAuraSmokeParticle(const D3DXVECTOR3& position, float radius, float half_size)
{
    efEffect::SpawnAuraSmokeParticle(position, radius, half_size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnAuraWateryParticle(const D3DXVECTOR3& position, float radius, float half_size)
{
    efEffect::SpawnAuraWateryParticle(position, radius, half_size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_571(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnAuraBlueSmokeParticle(position, size, value);
    return nullptr;
}

// The sparks of 674 and 686: rising glows at points of a circle. The angle the handler drew to
// find the point is not the glow's (a glow draws its own turn); the target colour comes as a
// whole number.
CEffect* game_catalogue_t::SpawnFx_674(float /*angle*/, const D3DXVECTOR3& point, float half_size, std::uint32_t colour,
                                       std::int32_t target_colour, std::int32_t group, double lifetime)
{
    efEffect::SpawnGlowRise(point, half_size, colour, std::uint32_t(target_colour), group, lifetime);
    return nullptr;
}

} // namespace orvane::effect
