#include "effect/catalogue/hits/impact_presets.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/hit_compositions.h"

#include <cstdint>

namespace efEffect {
namespace {

void impact_preset_flash(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count)
{
    SpawnCircleFlash(position, colour, size, count, 1.0f, 0.0);
}

} // namespace

void SpawnImpact_13(const D3DXVECTOR3& position, float size, float rotation)
{
    SpawnImpactBlueSmall(position, size, rotation);
    impact_preset_flash(position, 0xC85A5AE6, size, 1);
}

void SpawnImpact_14(const D3DXVECTOR3& position, float size, float rotation)
{
    SpawnImpactCombo(position, size, rotation);
    impact_preset_flash(position, 0xC85A5AE6, size, 2);
}

void SpawnImpact_15(const D3DXVECTOR3& position, float size, float rotation)
{
    SpawnImpactSmall(position, size, rotation);
    impact_preset_flash(position, 0xDCC85032, size, 1);
}

void SpawnImpact_16(const D3DXVECTOR3& position, float size, float rotation)
{
    SpawnHitSlashPreset(position, size, rotation, 0.0);
    impact_preset_flash(position, 0xDCC85032, size, 2);
}

void SpawnImpact_17(const D3DXVECTOR3& position, float size)
{
    SpawnRedImpact(position, size);
    impact_preset_flash(position, 0xF0C85032, size, 1);
}

} // namespace efEffect
