#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/combo.h"
#include "effect/catalogue/support/combo_variants.h"
#include "effect/factory/request_values.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCombo(const D3DXVECTOR3& position, float size, std::uint32_t first_colour,
                                  std::uint32_t second_colour, float mode, float particle_group)
{
    return new efEffect::CCombo(position, first_colour, second_colour, mode != 0.0f, truncated(particle_group), size);
}

CEffect* game_catalogue_t::SpawnCombo_5(const D3DXVECTOR3& position, std::int32_t variant, float scale)
{
    efEffect::SpawnCombo_5(position, variant, scale);
    return nullptr;
}

} // namespace orvane::effect
