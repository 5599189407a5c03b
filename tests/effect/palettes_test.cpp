// The colour palettes of the numbered effects: rows by index, the last row for any index outside
// 1 to 6, and the variant tables' defaults.
#include "effect/factory/palettes.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using effect::four_colours_t;

TEST(EffectPalettes, the_three_colours_of_an_index_and_the_last_row_outside_one_to_six)
{
    struct case_t {
        std::int32_t index;
        std::uint32_t a, b, c;
    };
    for (const case_t& c : {case_t{1, 0xC8C85032, 0x00C85032, 0x00C83232}, case_t{3, 0xC832C832, 0x0032C832, 0x00145014},
                            case_t{5, 0xC8643296, 0x00C86496, 0x0028143C}, case_t{6, 0xC8C86432, 0x00C86432, 0x00C86432},
                            case_t{7, 0xC8C86432, 0x00C86432, 0x00C85032}, case_t{0, 0xC8C86432, 0x00C86432, 0x00C85032},
                            case_t{-1, 0xC8C86432, 0x00C86432, 0x00C85032}}) {
        EXPECT_EQ(effect::PaletteColorA(c.index), c.a) << c.index;
        EXPECT_EQ(effect::PaletteColorB(c.index), c.b) << c.index;
        EXPECT_EQ(effect::PaletteColorC(c.index), c.c) << c.index;
    }
}

TEST(EffectPalettes, the_four_colour_palettes_by_index)
{
    EXPECT_EQ(effect::PaletteColors_292(2), (four_colours_t{0xB43232C8, 0xFF3232C8, 0xA06464C8, 0xF03232C8}));
    EXPECT_EQ(effect::PaletteColors_292(9), (four_colours_t{0x8C6464C8, 0xC86464C8, 0xB43232C8, 0xC86464C8}));
    EXPECT_EQ(effect::PaletteColors_297(5), (four_colours_t{0xA0643296, 0xDC643296, 0xDCC86496, 0xF0643296}));
    EXPECT_EQ(effect::PaletteColors_297(0), (four_colours_t{0x8CC86432, 0xC8C86432, 0xDCC85032, 0xF0C85032}));
    EXPECT_EQ(effect::PaletteColors_300(6), (four_colours_t{0x6EC86432, 0x64C86432, 0xDC502814, 0xF0502814}));
    EXPECT_EQ(effect::PaletteColors_300(7), (four_colours_t{0x8CC86432, 0x506464C8, 0xDCC85032, 0xF0C85032}));
}

TEST(EffectPalettes, variant_tables_keep_their_default_outside_their_cases)
{
    EXPECT_EQ(effect::ring_colours_6(0), 0x64FFFFFFu);
    EXPECT_EQ(effect::ring_colours_6(7), 0x64FFFFFFu);
    EXPECT_EQ(effect::ring_colours_6(5), 0x78643296u);
    EXPECT_EQ(effect::second_colours_461(1), 0xF0C83232u);
    EXPECT_EQ(effect::first_colours_461(6), 0xC8C86432u);
    EXPECT_EQ(effect::colours_510(7), 0xC86464C8u);
    EXPECT_EQ(effect::colours_591(8), 0x64787878u);
    EXPECT_EQ(effect::first_colours_658(3), 0xC832C832u);
    EXPECT_EQ(effect::second_colours_658(7), 0x783232C8u);
    EXPECT_EQ(effect::colours_686(11), 0x32FFFFFFu);
    EXPECT_EQ(effect::colours_686(12), 0x3C000000u);
    EXPECT_EQ(effect::colours_686(13), 0x32FFFFFFu);
    EXPECT_EQ(effect::first_colours_331(4), 0x64969632u);
    EXPECT_EQ(effect::second_colours_331(-1), 0x786464C8u);
}

} // namespace
} // namespace orvane::test
