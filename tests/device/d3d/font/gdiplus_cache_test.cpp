#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "device/d3d/font/logfont_key.h"
#include "device/d3d/font/render_bitmap.h"

#include "device/d3d/font_description.h"

#include <gtest/gtest.h>

namespace orvane::d3d {
namespace {

using test::font_description;

class GdiplusCache : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(D3D_StartupGdiplus()); }
    void TearDown() override { D3D_ShutdownGdiplus(); }
};

TEST(GdiplusStartup, StartsOnceAndAgainAfterShutdown)
{
    EXPECT_FALSE(get_gdiplus_font(font_description("ＭＳ ゴシック", 16)));
    EXPECT_TRUE(D3D_StartupGdiplus());
    EXPECT_FALSE(D3D_StartupGdiplus());
    EXPECT_TRUE(get_gdiplus_font(font_description("ＭＳ ゴシック", 16)));
    D3D_ShutdownGdiplus();
    EXPECT_EQ(gdiplus_font_count(), 0u);
    EXPECT_FALSE(gdiplus_running());
    EXPECT_TRUE(D3D_StartupGdiplus());
    D3D_ShutdownGdiplus();
}

TEST(GdiplusStartup, StatusTexts)
{
    const struct {
        int status;
        const char* text;
    } cases[] = {{0, "Ok"}, {14, "Font Family Not Found"}, {18, "Gdiplus Not Initialized"},
                 {21, "Profile Not Found"}, {22, "Unknown Status"}, {-1, "Unknown Status"}};
    for (const auto& c : cases)
        EXPECT_STREQ(gdiplus_status_text(c.status), c.text) << c.status;
}

TEST(FontKey, EqualityLooksAtTheFaceUpToItsEndAndTheFirstSevenWords)
{
    const LOGFONTA base = font_description("ＭＳ ゴシック", 16);
    LOGFONTA tail = base;
    tail.lfFaceName[30] = 'x'; // beyond the terminator
    EXPECT_TRUE(same_font(base, tail));
    EXPECT_EQ(font_hash(base), font_hash(tail));

    LOGFONTA quality = base;
    quality.lfQuality = NONANTIALIASED_QUALITY;
    EXPECT_FALSE(same_font(base, quality));
    EXPECT_NE(font_hash(base), font_hash(quality));

    LOGFONTA pitch = base;
    pitch.lfPitchAndFamily = 1;
    EXPECT_FALSE(same_font(base, pitch));

    // FNV-1a of an empty name is the offset basis; quality, weight and height fold in.
    LOGFONTA empty;
    empty.lfHeight = 16;
    empty.lfWeight = 400;
    empty.lfQuality = 4;
    EXPECT_EQ(font_hash(empty), 0x811C9DC5u ^ 4u ^ 400u ^ 16u);
}

TEST_F(GdiplusCache, SameDescriptionSameFontAndHeightsAreCharacterHeights)
{
    const auto a = get_gdiplus_font(font_description("ＭＳ ゴシック", 20));
    const auto b = get_gdiplus_font(font_description("ＭＳ ゴシック", 20));
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a->size(), 20.0f);
    const auto negative = get_gdiplus_font(font_description("ＭＳ ゴシック", -20));
    ASSERT_TRUE(negative);
    EXPECT_NE(negative, a);
    EXPECT_FLOAT_EQ(negative->size(), 20.0f);
}

TEST_F(GdiplusCache, KeepsAtMost33AndDropsTheLeastRecentlyUsed)
{
    std::vector<std::weak_ptr<platform::gdiplus::font_t>> fonts;
    for (int height = 1; height <= 32; ++height)
        fonts.push_back(get_gdiplus_font(font_description("ＭＳ ゴシック", height)));
    get_gdiplus_font(font_description("ＭＳ ゴシック", 1)); // used again: now the most recent
    fonts.push_back(get_gdiplus_font(font_description("ＭＳ ゴシック", 33)));
    EXPECT_EQ(gdiplus_font_count(), 33u);

    // Only a cache already above 32 drops one, before it adds the next.
    get_gdiplus_font(font_description("ＭＳ ゴシック", 34));
    EXPECT_EQ(gdiplus_font_count(), 33u);
    EXPECT_FALSE(fonts[0].expired());
    EXPECT_TRUE(fonts[1].expired());
    for (std::size_t i = 2; i < fonts.size(); ++i)
        EXPECT_FALSE(fonts[i].expired()) << i;
}

TEST_F(GdiplusCache, RenderBitmapGrowsWithAMarginAndNeverShrinks)
{
    const auto small = get_render_bitmap(10, 10);
    EXPECT_EQ(small->width(), 256);
    EXPECT_EQ(small->height(), 256);
    EXPECT_EQ(get_render_bitmap(200, 200), small);

    const auto wide = get_render_bitmap(301, 20);
    EXPECT_EQ(wide->width(), 304 + 32);
    EXPECT_EQ(wide->height(), 256);
    const auto tall = get_render_bitmap(10, 300);
    EXPECT_EQ(tall->width(), 256);
    EXPECT_EQ(tall->height(), 332);
}

} // namespace
} // namespace orvane::d3d
