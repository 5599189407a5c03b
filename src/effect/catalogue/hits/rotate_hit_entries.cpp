#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/lance_spawners.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/hits/wave_impact.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CRotateHit(const D3DXVECTOR3& position, std::uint32_t colour, double duration, float size)
{
    return new efEffect::CRotateHit(position, colour, duration, size);
}

// The handler of the wave impact lays its first ring itself after building it: that ring counts.
CEffect* game_catalogue_t::CWaveImpactInPlace(double duration, double interval, const D3DXVECTOR3& position,
                                              float scale, std::uint32_t colour1, std::uint32_t colour2,
                                              std::int32_t count, std::int32_t counter)
{
    return new efEffect::CWaveImpact(duration, interval, position, scale, colour1, colour2, count, counter + 1);
}

CEffect* game_catalogue_t::SpawnFx_549(const D3DXVECTOR3& position, const D3DXVECTOR3& point, float value)
{
    efEffect::SpawnLanceThrust(position, point, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnRotateHit_542(const D3DXVECTOR3& position)
{
    return efEffect::SpawnNovaSquare(position);
}

CEffect* game_catalogue_t::SpawnRotateHit_547(const D3DXVECTOR3& position)
{
    return efEffect::SpawnRotateHitRed(position);
}

CEffect* game_catalogue_t::SpawnRotateHit_552(const D3DXVECTOR3& position, float value)
{
    return efEffect::SpawnLanceBurst(position, value);
}

} // namespace orvane::effect
