#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/enchant.h"
#include "effect/catalogue/support/enchant_flash.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CEffectEnchant(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
{
    return new efEffect::CEffectEnchant(position, colour, scale);
}

CEffect* game_catalogue_t::SpawnBallPrimitiveRing(const D3DXVECTOR3& centre, std::uint32_t colour, float spread,
                                                  float size)
{
    efEffect::SpawnBallPrimitiveRing(centre, colour, spread, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnConcentrate_407(const D3DXVECTOR3& position, std::int32_t n)
{
    efEffect::SpawnChargeConcentrate(position, n);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnHolyRing_177(const D3DXVECTOR3& position, float size, std::uint32_t argb)
{
    efEffect::SpawnEnchantFlash(position, argb, size);
    return nullptr;
}

} // namespace orvane::effect
