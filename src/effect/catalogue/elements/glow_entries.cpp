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

} // namespace orvane::effect
