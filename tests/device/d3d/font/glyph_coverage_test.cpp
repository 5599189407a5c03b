#include "device/d3d/font/glyph_coverage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orvane::d3d {
namespace {

// Converts one pixel of the given 6-bit green value into a texel of the format.
std::uint32_t convert(D3DFORMAT format, int green, int contrast, std::uint32_t before = 0xA5A5A5A5)
{
    platform::gdiplus::bitmap_t source(1, 1);
    source.row(0)[0] = static_cast<std::uint16_t>(green << 5);
    std::uint32_t texel = before;
    D3DLOCKED_RECT locked{4, &texel};
    copy_glyph_coverage(format, locked, source, 1, 1, contrast);
    return texel;
}

TEST(GlyphCoverage, TexelsPerFormat)
{
    const struct {
        D3DFORMAT format;
        int green;
        int contrast;
        std::uint32_t texel;
    } cases[] = {
        {D3DFMT_A8R8G8B8, 0, 0, 0},
        {D3DFMT_A8R8G8B8, 63, 0, 0xFFFFFFFF},
        {D3DFMT_A8R8G8B8, 16, 0, 0x43FFFFFF},
        {D3DFMT_A8R8G8B8, 16, 60, (27u * 4 + 3) << 24 | 0xFFFFFF}, // a quarter boosted to 27 of 63
        {D3DFMT_A2B10G10R10, 63, 0, 0xFFFFFFFF},
        {D3DFMT_A2B10G10R10, 16, 0, 0x7FFFFFFF},
        {D3DFMT_A1R5G5B5, 32, 0, 0xA5A5FFFF},
        {D3DFMT_A1R5G5B5, 31, 0, 0xA5A57FFF},
        {D3DFMT_A4R4G4B4, 16, 0, 0xA5A54FFF},
        {D3DFMT_A4R4G4B4, 0, 0, 0xA5A50000},
        {D3DFMT_A8, 63, 0, 0xA5A5A5FF},
        {D3DFMT_A8, 1, 0, 0xA5A5A507},
        {D3DFMT_A8L8, 63, 0, 0xA5A5FFFF},
        {D3DFMT_A8L8, 16, 60, 0xA5A56FFF},
        {D3DFMT_A4L4, 63, 0, 0xA5A5A5FF},
        {D3DFMT_A4L4, 8, 0, 0xA5A5A52F},
        {D3DFMT_X8R8G8B8, 63, 0, 0xA5A5A5A5}, // no glyph texels in this format: untouched
    };
    for (const auto& c : cases)
        EXPECT_EQ(convert(c.format, c.green, c.contrast), c.texel)
            << c.format << " green " << c.green << " contrast " << c.contrast;
}

TEST(GlyphCoverage, ContrastNeverOverflowsFullCoverage)
{
    for (int contrast : {60, 75, 99})
        for (int green = 1; green < 64; ++green)
            EXPECT_LE(convert(D3DFMT_A8, green, contrast) & 0xFF, 0xFFu);
    EXPECT_EQ(convert(D3DFMT_A8, 63, 60) & 0xFF, 0xFFu);
}

TEST(GlyphCoverage, RowsFollowTheDestinationPitch)
{
    platform::gdiplus::bitmap_t source(300, 300);
    source.row(0)[1] = 63 << 5;
    source.row(1)[0] = 63 << 5;
    std::vector<std::uint8_t> texels(2 * 8, 0x11);
    D3DLOCKED_RECT locked{8, texels.data()};
    copy_glyph_coverage(D3DFMT_A8, locked, source, 2, 2, 0);
    const std::vector<std::uint8_t> expected = {0, 0xFF, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                                0xFF, 0, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    EXPECT_EQ(texels, expected);
}

} // namespace
} // namespace orvane::d3d
