#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/flash_bursts.h"
#include "effect/catalogue/hits/sword_flash.h"

namespace orvane::effect {

// Stroke angle, facing, streak length, swirl radius, ground and colour flags in order.
CEffect* game_catalogue_t::SpawnFx_144(const D3DXVECTOR3& position, bool heavy, float size, float value, float value2,
                                       float value3, float value4, std::int32_t n, std::int32_t n2)
{
    efEffect::SpawnSlashFlash(position, heavy, size, value, value2, value3, value4, n != 0, n2 != 0);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_199(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    efEffect::SpawnSlashFlash_199(position, size, angle, facing);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_200(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    efEffect::SpawnSlashFlash_200(position, size, angle, facing);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_201(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    efEffect::SpawnSlashFlash_201(position, size, angle, facing);
    return nullptr;
}

// Stroke angle, facing, streak length, burst size and ground flag in order.
CEffect* game_catalogue_t::SpawnFx_308(const D3DXVECTOR3& position, bool heavy, float size, float value, float value2,
                                       float value3, float value4, std::int32_t n)
{
    efEffect::SpawnIceSlash(position, heavy, size, value, value2, value3, value4, n != 0);
    return nullptr;
}

// The swirl's angle (whole radians), colour, radius and delay.
CEffect* game_catalogue_t::SpawnFx_660(const D3DXVECTOR3& position, float size, std::int32_t n, std::uint32_t argb,
                                       float value, double seconds)
{
    efEffect::SpawnSlashSwirl(position, argb, size, float(n), value, seconds);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_661(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnIceShards(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_716(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSwordFlash_716(position, size);
    return nullptr;
}

// The arcs' delay and lead.
CEffect* game_catalogue_t::SpawnLightningRun_662(const D3DXVECTOR3& position, float size, float value, float value2)
{
    efEffect::SpawnSparkArcs(position, size, value, value2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSwordFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle,
                                           float facing, float streak_length, float burst_size, bool ground,
                                           std::int32_t variant, double delay)
{
    efEffect::SpawnSwordFlash(position, heavy, size, angle, facing, streak_length, burst_size, ground, variant, delay);
    return nullptr;
}

} // namespace orvane::effect
