#include "effect/catalogue/hits/hit_compositions.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"

#include <cstdint>

namespace efEffect {
namespace {

// One row of the compositions: the burst's colours, scale and star, the balls' colour, count,
// width factor and size factor, and the slashes' colour (none: 0).
struct composition_t {
    std::uint32_t core, flash;
    float scale;
    bool star;
    std::uint32_t balls;
    std::int32_t ballCount;
    float ballWidth, ballSize;
    std::uint32_t slashes;
};

void compose_hit(const composition_t& row, const D3DXVECTOR3& position, float size, float rotation, double startTime)
{
    SpawnImpactBurst(position, row.core, size, rotation, row.flash, row.scale, row.star, startTime);
    SpawnBallPrimitives(position, row.balls, row.ballWidth, row.ballSize * size, row.ballCount, 0.6, startTime);
    if (row.slashes)
        SpawnHitSlash(position, row.slashes, 1.2f * size, 12, 0.5f, 0.8, startTime);
}

constexpr composition_t impact_small{0xA0C85032, 0xDCC85032, 1.2f, true, 0x8CC86432, 8, 0.15f, 1.1f, 0};
constexpr composition_t slash_preset{0xA0C85032, 0xDCC85032, 1.2f, true, 0x8CC86432, 8, 0.15f, 1.1f, 0xF0C85032};
constexpr composition_t impact_wide{0x78DC4669, 0xC8DC4669, 2.0f, false, 0x8CC86496, 6, 0.3f, 1.1f, 0xF0C83232};
constexpr composition_t impact_blue_small{0x8C5A5AE6, 0xC85A5AE6, 1.0f, true, 0x8C6464C8, 4, 0.15f, 0.8f, 0};
constexpr composition_t impact_combo{0x8C5A5AE6, 0xC85A5AE6, 1.0f, true, 0x8C6464C8, 8, 0.15f, 1.1f, 0xF03232C8};

// The red slashes both hit sparks end with.
void spark_slashes(const D3DXVECTOR3& position, float size)
{
    SpawnHitSlash(position, 0xF0C83232, 1.2f * size, 12, 1.0f, 0.8, 0.0);
}

} // namespace

void SpawnImpactSmall(const D3DXVECTOR3& position, float size, float rotation)
{
    compose_hit(impact_small, position, size, rotation, 0.0);
}

void SpawnHitSlashPreset(const D3DXVECTOR3& position, float size, float rotation, double startTime)
{
    compose_hit(slash_preset, position, size, rotation, startTime);
}

void SpawnImpactWide(const D3DXVECTOR3& position, float size, float rotation)
{
    compose_hit(impact_wide, position, size, rotation, 0.0);
}

void SpawnImpactBlueSmall(const D3DXVECTOR3& position, float size, float rotation)
{
    compose_hit(impact_blue_small, position, size, rotation, 0.0);
}

void SpawnImpactCombo(const D3DXVECTOR3& position, float size, float rotation)
{
    compose_hit(impact_combo, position, size, rotation, 0.0);
}

void SpawnHitSparkA(const D3DXVECTOR3& position, float size)
{
    SpawnBallBurstSized(position, 0xC8C86432, size);
    SpawnCircleFlash(position, 0xF0C83232, size, 2, 1.4f, 0.0);
    spark_slashes(position, size);
}

void SpawnHitSparkB(const D3DXVECTOR3& position, float size)
{
    SpawnHitRing(position, 0xC8C86432, 0.1f, size, 1.0, 0.0);
    spawn_orange_shine(position, 1.5f * size, 0.0);
    spawn_orange_shine(position, 2.0f * size, 0.0);
    spark_slashes(position, size);
}

void SpawnRedImpact(const D3DXVECTOR3& position, float size)
{
    SpawnHitRing(position, 0xC8C83232, 0.15f, 1.4f * size, 0.6, 0.0);
    spawn_orange_shine(position, 1.5f * size, 0.0);
    spawn_orange_shine(position, 2.0f * size, 0.0);
}

} // namespace efEffect
