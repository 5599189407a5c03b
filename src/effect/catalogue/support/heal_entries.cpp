#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/area_healing.h"
#include "effect/catalogue/support/heal_spiral.h"
#include "effect/catalogue/support/simple_heal.h"
#include "effect/catalogue/support/small_healings.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CHeal(float size, float size2, const D3DXVECTOR3& position, std::uint32_t colour,
                                 std::int32_t burst_count, float cross_variant)
{
    return new efEffect::CHeal(size, size2, position, colour, burst_count, cross_variant != 0.0f);
}

CEffect* game_catalogue_t::CSimpleHealInPlace(const D3DXVECTOR3& position, float scale, std::uint32_t rgb,
                                              std::int32_t alpha, std::int32_t kind, std::int32_t counter, bool flag)
{
    return new efEffect::CSimpleHeal(position, scale, rgb, alpha, kind, counter, flag);
}

CEffect* game_catalogue_t::SpawnAreaHealing_23(const D3DXVECTOR3& position, float scale, float parameter)
{
    efEffect::SpawnAreaHealing_23(position, scale, parameter);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHealing_20(const D3DXVECTOR3& position, float size, float height)
{
    efEffect::SpawnHealing_20(position, size, height);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHealing_24(const D3DXVECTOR3& position, float size, float height)
{
    efEffect::SpawnHealing_24(position, size, height);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHealing_390(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnHealingRain_390(position, size, value);
    return nullptr;
}

} // namespace orvane::effect
