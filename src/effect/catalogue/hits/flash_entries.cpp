#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/blood_spawners.h"
#include "effect/catalogue/hits/flash_spawners.h"

namespace orvane::effect {

// The bursts' fourth argument is read by none of them.
CEffect* game_catalogue_t::SpawnBallBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, float,
                                          double delay)
{
    efEffect::SpawnBallBurst(position, colour, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBallBurstSized(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    efEffect::SpawnBallBurstSized(position, colour, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBloodSplash(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBloodSplash(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBloodSpray(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBloodSpray(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCircleFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                            std::int32_t count, float factor, double delay)
{
    efEffect::SpawnCircleFlash(position, colour, size, count, factor, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_285(const D3DXVECTOR3& position, float size, std::uint32_t colour, float delay)
{
    efEffect::SpawnCircleFlashPair(position, colour, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_290(const SEffectRequest& request)
{
    efEffect::SpawnVariantBallBurst(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_295(const D3DXVECTOR3& position, std::uint32_t ball_colour, float size,
                                       std::uint32_t shine_colour, std::uint32_t shine_end_colour)
{
    efEffect::SpawnColorBallBurst(position, ball_colour, size, shine_colour, shine_end_colour);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_589(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCrossFlash(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnImpactFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                            double delay)
{
    efEffect::SpawnImpactFlash(position, colour, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnShineFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                           std::uint32_t second_colour, double duration_value, double delay)
{
    efEffect::SpawnShineFlash(position, colour, size, second_colour, duration_value, delay);
    return nullptr;
}

} // namespace orvane::effect
