#include "effect/catalogue/support/combo_variants.h"

#include "effect/catalogue/support/combo.h"

namespace efEffect {
namespace {

struct combo_colours_t {
    std::uint32_t first;
    std::uint32_t second;
};

// Variants 1 to 7, then the fallback.
constexpr combo_colours_t combo_variant_colours[] = {
    {0x64C85050, 0x78C83232}, {0x646464C8, 0x783232C8}, {0x5064FA14, 0x60145014}, {0x64969632, 0x783C3C14},
    {0x78643296, 0x9028143C}, {0x64C86432, 0x78502814}, {0x646464C8, 0x783232C8}, {0x46A0A0A0, 0x54808080},
};

const combo_colours_t& combo_colours_of(std::int32_t variant)
{
    return variant >= 1 && variant <= 7 ? combo_variant_colours[variant - 1] : combo_variant_colours[7];
}

} // namespace

void SpawnCombo_5(const D3DXVECTOR3& position, std::int32_t variant, float scale)
{
    const combo_colours_t& colours = combo_colours_of(variant);
    {
        EffectOverlayScope overlay;
        new CCombo(position, colours.first, colours.second, true, 5, scale);
    }
    EffectOverlay = false;
}

} // namespace efEffect
