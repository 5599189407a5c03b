#include "device/d3d/font/font_metrics.h"
#include "device/d3d/font_fixture.h"

#include <gtest/gtest.h>

namespace orvane::d3d {
namespace {

class FontCreate : public test::font_test {};

TEST_F(FontCreate, AFixedFontHasAnAtlasAndAGlyphCache)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->refcount, 1u);
    const auto& object = *font->shared;
    ASSERT_TRUE(object.atlas);
    ASSERT_TRUE(object.cache);
    EXPECT_EQ(object.atlas->name(), platform::text::utf8_to_cp932("ANSI:ＭＳ ゴシック(16)"));
    EXPECT_EQ(object.cache->name(), platform::text::utf8_to_cp932("SJIS:ＭＳ ゴシック(8,16)"));
    EXPECT_EQ(object.atlas->format(), D3DFMT_A8); // the null device has per-stage constants
    EXPECT_EQ(object.cache_size, 256u);
    EXPECT_EQ(object.cell_width, 16);
    EXPECT_EQ(object.cell_height, 18); // the IPA cell is 2203 / 2048 of the size
    EXPECT_EQ(object.slot_count, (256 / 16) * (256 / 18));
    EXPECT_EQ(object.line_height, 18);
    EXPECT_EQ(object.contrast, 60u);
    EXPECT_EQ(object.hint, 4);
    EXPECT_EQ(font_count(), 1u);
}

TEST_F(FontCreate, CacheSizeFollowsTheHeight)
{
    const struct {
        int height;
        std::uint32_t flags;
        UINT size;
    } cases[] = {{16, 0, 256},   {100, 0, 1280},  {160, 0, 2048},
                 {16, 2, 512},   {60, 2, 1024},   {120, 3, 2048}};
    for (const auto& c : cases) {
        D3DFont* font = create_font("ＭＳ ゴシック", c.height, c.flags);
        EXPECT_EQ(font->shared->cache_size, c.size) << c.height << " " << c.flags;
    }
}

TEST_F(FontCreate, ContrastThickensOnlyThinSmoothFonts)
{
    const struct {
        int height;
        std::int32_t weight;
        std::uint8_t quality;
        std::uint32_t contrast;
        int hint;
    } cases[] = {{16, 400, ANTIALIASED_QUALITY, 60, 4},  {25, 400, 0, 60, 4},
                 {30, 400, ANTIALIASED_QUALITY, 80, 4},  {35, 400, ANTIALIASED_QUALITY, 0, 4},
                 {16, 700, ANTIALIASED_QUALITY, 0, 4},   {16, 400, NONANTIALIASED_QUALITY, 0, 1}};
    for (const auto& c : cases) {
        LOGFONTA logfont = test::font_description("ＭＳ ゴシック", c.height, c.quality);
        logfont.lfWeight = c.weight;
        D3DFont* font = nullptr;
        ASSERT_EQ(D3D_CreateFont(&font, font_descriptor_t{logfont, 0.0f, 0}, 256), S_OK);
        EXPECT_EQ(font->shared->contrast, c.contrast) << c.height;
        EXPECT_EQ(font->shared->hint, c.hint) << c.height;
    }
}

TEST_F(FontCreate, EqualDescriptionsShareUnlessALargerCacheIsWanted)
{
    D3DFont* first = create_font("ＭＳ ゴシック", 16, 0, 256);
    D3DFont* second = create_font("ＭＳ ゴシック", -16, 0, 128); // same height once made positive
    EXPECT_EQ(first->shared, second->shared);
    D3DFont* larger = create_font("ＭＳ ゴシック", 16, 0, 512);
    EXPECT_NE(larger->shared, first->shared);
    D3DFont* other_flags = create_font("ＭＳ ゴシック", 16, 0x100);
    EXPECT_EQ(other_flags->shared, first->shared); // draw flags are not part of the glyphs
    EXPECT_EQ(other_flags->draw_flags, 0x100u);
    D3DFont* proportional = create_font("ＭＳ ゴシック", 16, font_flag_proportional);
    EXPECT_NE(proportional->shared, first->shared);
}

TEST_F(FontCreate, PitchFromTheFace)
{
    D3DFont* fixed = create_font("ＭＳ ゴシック", 16, font_flag_pitch_from_face);
    EXPECT_EQ(fixed->shared->desc.flags, 0u);
    D3DFont* proportional = create_font("ＭＳ Ｐゴシック", 16, font_flag_pitch_from_face);
    EXPECT_EQ(proportional->shared->desc.flags, font_flag_no_atlas | font_flag_proportional);
    EXPECT_FALSE(proportional->shared->atlas);
    // Without an atlas the ASCII table holds the measured widths and heights.
    const RECT space = proportional->shared->ascii[0];
    EXPECT_EQ(space.left, 0);
    EXPECT_EQ(space.right, 5 + 2);
}

TEST_F(FontCreate, AnAnsiFontWithAnAtlasHasNoGlyphCache)
{
    D3DFont* font = create_font("ＭＳ ゴシック", 16, 0, 0, ANSI_CHARSET);
    EXPECT_TRUE(font->shared->atlas);
    EXPECT_FALSE(font->shared->cache);
}

TEST_F(FontCreate, ReleasingFontsAndTheirSharedObjects)
{
    D3DFont* a = create_font("ＭＳ ゴシック", 16);
    D3DFont* b = create_font("ＭＳ ゴシック", 16);
    a->AddRef();
    std::weak_ptr<D3DFont::SSharedObject> shared = a->shared;
    EXPECT_EQ(b->Release(), 0u);
    EXPECT_EQ(font_count(), 1u);
    EXPECT_FALSE(shared.expired());
    D3D_ReleaseAllFonts(); // however many owners a font has
    EXPECT_EQ(font_count(), 0u);
    EXPECT_TRUE(shared.expired());
}

TEST_F(FontCreate, WithoutADeviceTheGlyphCacheFails)
{
    font_environment().device = nullptr;
    LOGFONTA logfont = test::font_description("ＭＳ ゴシック", 16);
    D3DFont* font = nullptr;
    EXPECT_TRUE(FAILED(D3D_CreateFont(&font, font_descriptor_t{logfont, 0.0f, 0}, 0)));
    ASSERT_TRUE(font); // still handed out, and owned by the caller
    EXPECT_FALSE(font->shared->atlas);
    EXPECT_EQ(font->Release(), 0u);
}

} // namespace
} // namespace orvane::d3d
