#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/element_strikes.h"
#include "effect/catalogue/skills/resonance.h"
#include "effect/catalogue/skills/wind_bursts.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CResonanceInPlace(const D3DXVECTOR3& position, float scale, std::int32_t counter)
{
    return new efEffect::CResonance(position, scale, counter);
}

// The factory's last value has no use in the burst.
CEffect* game_catalogue_t::SpawnFx_441(const D3DXVECTOR3& position, float size, std::uint32_t argb, std::int32_t n,
                                       float value, float /*value2*/)
{
    efEffect::SpawnWindBurst(position, argb, size, n, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_579(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnFlashPulse(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_584(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnSparkHit(position, size, value);
    return nullptr;
}

// The element and its level.
CEffect* game_catalogue_t::SpawnFx_597(const D3DXVECTOR3& position, float size, std::int32_t n, std::int32_t n2)
{
    efEffect::SpawnElementStrike(position, n, size, n2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnWindSpiral(const D3DXVECTOR3& position, float size, float haze_factor)
{
    efEffect::SpawnWindSpiral(position, size, haze_factor);
    return nullptr;
}

} // namespace orvane::effect
