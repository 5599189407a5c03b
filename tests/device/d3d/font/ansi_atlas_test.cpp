#include "device/d3d/font/ansi_atlas.h"
#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/gdiplus_startup.h"

#include "device/d3d/font_description.h"
#include "platform/d3d9/d3d9_types.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::d3d {
namespace {

using platform::gdiplus::text_hint_t;

class AnsiAtlas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(D3D_StartupGdiplus());
        font = get_gdiplus_font(test::font_description("ＭＳ Ｐゴシック", 16));
        ASSERT_TRUE(font);
    }
    void TearDown() override { D3D_ShutdownGdiplus(); }

    std::shared_ptr<platform::gdiplus::font_t> font;
    ascii_table_t ascii{};
    std::int32_t line_height = 0;
};

TEST_F(AnsiAtlas, TooSmallAnAtlasAsksForMore)
{
    EXPECT_EQ(layout_ansi_atlas(128, *font, text_hint_t::antialias, nullptr, ascii, line_height), D3DERR_MOREDATA);
    line_height = 0;
    EXPECT_EQ(layout_ansi_atlas(256, *font, text_hint_t::antialias, nullptr, ascii, line_height), S_OK);
    EXPECT_EQ(line_height, static_cast<int>(std::ceil(font->line_height())));
}

TEST_F(AnsiAtlas, DrawnGlyphsLieInTheirOwnRectangles)
{
    platform::gdiplus::bitmap_t atlas(256, 256);
    ASSERT_EQ(layout_ansi_atlas(256, *font, text_hint_t::antialias, &atlas, ascii, line_height), S_OK);
    std::vector<int> owner(256 * 256, -1);
    for (int i = 0; i < ascii_count; ++i) {
        const RECT& r = ascii[i];
        ASSERT_GE(r.left, 0);
        ASSERT_LE(r.right, 256);
        ASSERT_LE(r.bottom, 256);
        ASSERT_GT(r.bottom - r.top, 0);
        ASSERT_LE(r.bottom - r.top, line_height);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                EXPECT_EQ(owner[y * 256 + x], -1) << "rectangles overlap at " << x << "," << y;
                owner[y * 256 + x] = i;
            }
    }
    // Glyphs that overhang their advance (j, f) may stray by a pixel, no more.
    int inked = 0;
    int stray = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if ((atlas.row(y)[x] >> 5) & 0x3F) {
                ++inked;
                stray += owner[y * 256 + x] == -1;
            }
    EXPECT_GT(inked, 500);
    EXPECT_LT(stray, 5);
    // The space is as wide as the string margins (one third of the size) plus the two spare pixels.
    EXPECT_EQ(ascii[0].right - ascii[0].left, 5 + 2);
    EXPECT_LT(ascii['i' - ascii_first].right - ascii['i' - ascii_first].left,
              ascii['W' - ascii_first].right - ascii['W' - ascii_first].left);
}

} // namespace
} // namespace orvane::d3d
