#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/hit_compositions.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/impact_presets.h"
#include "effect/catalogue/hits/spark_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnBallPrimitives(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                               float reach, std::int32_t count, double time_factor, double delay)
{
    efEffect::SpawnBallPrimitives(position, colour, size, reach, count, time_factor, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBall02Burst(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBall02Burst(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_12(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnHitSparkA(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_13(const D3DXVECTOR3& position, float size, float rotation)
{
    efEffect::SpawnImpact_13(position, size, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_14(const D3DXVECTOR3& position, float size, float rotation)
{
    efEffect::SpawnImpact_14(position, size, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_15(const D3DXVECTOR3& position, float size, float rotation)
{
    efEffect::SpawnImpact_15(position, size, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_16(const D3DXVECTOR3& position, float size, float rotation)
{
    efEffect::SpawnImpact_16(position, size, rotation);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_166(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnImpactSmall(position, size, 0.0f);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_169(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnImpactWide(position, size, 0.0f);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_170(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnImpactBlueSmall(position, size, 0.0f);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_17(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnImpact_17(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_18(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnHitSparkB(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_287(const SEffectRequest& request)
{
    efEffect::SpawnBubbleBurst_287(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_600(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnDoubleCrossSlash(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitRing(const D3DXVECTOR3& position, std::uint32_t colour, float width, float reach,
                                        double lifetime, double delay)
{
    efEffect::SpawnHitRing(position, colour, width, reach, lifetime, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitShards(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                          std::int32_t count, float width_factor, double time_factor, double delay)
{
    efEffect::SpawnHitShards(position, colour, size, count, width_factor, time_factor, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitSlash(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                         std::int32_t count, float factor, double lifetime, double delay)
{
    efEffect::SpawnHitSlash(position, colour, size, count, factor, lifetime, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitSlashPreset(const D3DXVECTOR3& position, float size, float rotation, double delay)
{
    efEffect::SpawnHitSlashPreset(position, size, rotation, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitSparks_154(const SEffectRequest& request, double start_time)
{
    efEffect::SpawnDirectedImpact(request, start_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHitSparks_291(const SEffectRequest& request)
{
    efEffect::SpawnDirectedImpactSound(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnImpactBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                            float rotation, std::uint32_t second_colour, float factor, bool flag,
                                            double delay)
{
    efEffect::SpawnImpactBurst(position, colour, size, rotation, second_colour, factor, flag, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnImpactCombo(const D3DXVECTOR3& position, float size, float rotation)
{
    efEffect::SpawnImpactCombo(position, size, rotation);
    return nullptr;
}

} // namespace orvane::effect
