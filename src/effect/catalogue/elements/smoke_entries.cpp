#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnSmokePuffColored(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                                 const D3DXVECTOR3* velocity, double start_elapsed)
{
    efEffect::SpawnSmokePuffColored(position, colour, size, velocity, start_elapsed);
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
