#include "effect/catalogue/hits/hit_colours.h"

namespace efEffect {
namespace {

struct hit_colour_row_t {
    std::uint32_t main, shine, shine_end;
};

// Variants 1 to 6, then the row of every other variant.
constexpr hit_colour_row_t hit_colour_rows[] = {
    {0xC8C85032, 0xC85032, 0xC83232}, {0xC86464C8, 0x6464C8, 0x3232C8}, {0xC832C832, 0x32C832, 0x145014},
    {0xC8969632, 0x969632, 0x969632}, {0xC8643296, 0xC86496, 0x28143C}, {0xC8C86432, 0xC86432, 0xC86432},
    {0xC8C86432, 0xC86432, 0xC85032},
};
constexpr std::int32_t hit_colour_variants = 6;

const hit_colour_row_t& hit_colour_row(std::int32_t variant)
{
    const bool own_row = variant >= 1 && variant <= hit_colour_variants;
    return hit_colour_rows[own_row ? variant - 1 : hit_colour_variants];
}

} // namespace

std::uint32_t HitColorMain(std::int32_t variant) { return hit_colour_row(variant).main; }
std::uint32_t HitColorShine(std::int32_t variant) { return hit_colour_row(variant).shine; }
std::uint32_t HitColorShineEnd(std::int32_t variant) { return hit_colour_row(variant).shine_end; }

} // namespace efEffect
