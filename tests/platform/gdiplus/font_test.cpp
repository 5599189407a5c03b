#include "platform/gdiplus/font.h"
#include "platform/gdiplus/text_layout.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace orvane::platform::gdiplus {
namespace {

LOGFONTA description(const char* face_utf8, int height, std::uint8_t quality = ANTIALIASED_QUALITY)
{
    LOGFONTA font;
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfQuality = quality;
    const std::string name = text::utf8_to_cp932(face_utf8);
    std::memcpy(font.lfFaceName, name.data(), std::min(name.size(), sizeof font.lfFaceName - 1));
    return font;
}

std::shared_ptr<font_t> open(const char* face_utf8, int height, std::uint8_t quality = ANTIALIASED_QUALITY)
{
    auto font = font_t::create(description(face_utf8, height, quality));
    EXPECT_TRUE(font) << face_utf8;
    return font;
}

int green(std::uint16_t pixel) { return (pixel >> 5) & 0x3F; }

// Rows and columns of the picture that hold any ink.
struct ink_box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int pixels = 0;
};

ink_box ink(const bitmap_t& bitmap)
{
    ink_box box;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (green(bitmap.row(y)[x]) == 0)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.pixels;
        }
    }
    return box;
}

TEST(Font, NegativeHeightIsTheEmSizeAndPositiveTheCellHeight)
{
    const auto em = open("ＭＳ ゴシック", -20);
    EXPECT_FLOAT_EQ(em->size(), 20.0f);
    EXPECT_GT(em->line_height(), 20.0f);

    const auto cell = open("ＭＳ ゴシック", 20);
    EXPECT_NEAR(cell->line_height(), 20.0f, 0.01f);
    EXPECT_LT(cell->size(), 20.0f);

    const TEXTMETRICA metrics = em->text_metrics();
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_GT(metrics.tmAscent, 14);
    EXPECT_LT(metrics.tmAscent, 20);
}

TEST(Font, FixedAndProportionalFacesAdvanceAsOnWindows)
{
    const auto gothic = open("ＭＳ ゴシック", -20);
    EXPECT_EQ(gothic->text_metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    for (text_hint_t hint : {text_hint_t::antialias, text_hint_t::single_bit_grid_fit}) {
        EXPECT_FLOAT_EQ(gothic->advance(u'A', hint), 10.0f);
        EXPECT_FLOAT_EQ(gothic->advance(u'i', hint), 10.0f);
        EXPECT_FLOAT_EQ(gothic->advance(u'漢', hint), 20.0f);
        EXPECT_FLOAT_EQ(gothic->advance(u'　', hint), 20.0f);
    }

    const auto proportional = open("ＭＳ Ｐゴシック", -20);
    EXPECT_NE(proportional->text_metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_LT(proportional->advance(u'i', text_hint_t::antialias),
              proportional->advance(u'W', text_hint_t::antialias));
}

TEST(Font, AntialiasedCoverageHasGreysAndMonochromeHasNone)
{
    const auto smooth = open("ＭＳ ゴシック", -24);
    glyph_image_t image;
    ASSERT_TRUE(smooth->render(u'あ', text_hint_t::antialias, image));
    EXPECT_TRUE(std::any_of(image.coverage.begin(), image.coverage.end(),
                            [](std::uint8_t c) { return c > 0 && c < 255; }));

    const auto sharp = open("ＭＳ ゴシック", -24, NONANTIALIASED_QUALITY);
    ASSERT_TRUE(sharp->render(u'あ', text_hint_t::single_bit_grid_fit, image));
    EXPECT_TRUE(std::all_of(image.coverage.begin(), image.coverage.end(),
                            [](std::uint8_t c) { return c == 0 || c == 255; }));
    EXPECT_TRUE(std::count(image.coverage.begin(), image.coverage.end(), 255) > 20);
}

TEST(Font, BoldAddsInk)
{
    auto bold_description = description("ＭＳ ゴシック", -24);
    bold_description.lfWeight = FW_BOLD;
    const auto bold = font_t::create(bold_description);
    const auto normal = open("ＭＳ ゴシック", -24);
    ASSERT_TRUE(bold);
    bitmap_t a(64, 64), b(64, 64);
    ASSERT_EQ(draw_string(a, *normal, u"田", {0, 0, 0, 0}, text_hint_t::single_bit_grid_fit), status_t::ok);
    ASSERT_EQ(draw_string(b, *bold, u"田", {0, 0, 0, 0}, text_hint_t::single_bit_grid_fit), status_t::ok);
    EXPECT_GT(ink(b).pixels, ink(a).pixels);
}

TEST(TextLayout, MeasuringAddsTheMarginAndDropsTrailingWhiteSpace)
{
    const auto font = open("ＭＳ ゴシック", -24);
    const float margin = 4.0f;
    const rect_f one = measure_string(*font, u"A", text_hint_t::antialias);
    EXPECT_FLOAT_EQ(one.width, 12.0f + 2 * margin);
    EXPECT_FLOAT_EQ(one.height, font->line_height());
    EXPECT_FLOAT_EQ(measure_string(*font, u"A  ", text_hint_t::antialias).width, one.width);
    EXPECT_FLOAT_EQ(measure_string(*font, u" ", text_hint_t::antialias).width, 2 * margin);
    EXPECT_FLOAT_EQ(measure_string(*font, u"A漢", text_hint_t::antialias).width, 36.0f + 2 * margin);

    EXPECT_FALSE(character_bounds(*font, u' ', text_hint_t::antialias));
    EXPECT_FALSE(character_bounds(*font, u'　', text_hint_t::antialias));
    const auto bounds = character_bounds(*font, u'漢', text_hint_t::antialias);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->x, 4);
    EXPECT_EQ(bounds->width, 24);
}

TEST(TextLayout, GlyphsSitOnTheBaselineOneAscentBelowTheBox)
{
    const auto font = open("ＭＳ ゴシック", -32);
    const int baseline = static_cast<int>(std::lround(font->ascent()));
    bitmap_t bitmap(128, 64);
    // Cancelling the margin puts the string's pen at x = 0.
    const float margin = string_margin(*font);
    ASSERT_EQ(draw_string(bitmap, *font, u"H", {-margin, 0, 0, 0}, text_hint_t::antialias), status_t::ok);
    const ink_box h = ink(bitmap);
    // The IPA faces draw their capitals a pixel or two above the baseline.
    EXPECT_LE(h.bottom, baseline - 1);
    EXPECT_GE(h.bottom, baseline - 3);
    EXPECT_GE(h.left, 0);
    EXPECT_LE(h.left, 4);
    EXPECT_LT(h.right, 16);

    // Descenders go below it; a second character starts one advance further.
    bitmap.fill({0, 0, 128, 64}, rgb565_black);
    ASSERT_EQ(draw_string(bitmap, *font, u"Hg", {-margin, 0, 0, 0}, text_hint_t::antialias), status_t::ok);
    const ink_box hg = ink(bitmap);
    EXPECT_GT(hg.bottom, baseline);
    EXPECT_GE(hg.right, 16);
    EXPECT_LT(hg.right, 32);
}

TEST(TextLayout, DrawingIsClippedToTheLayoutBoxAndThePicture)
{
    const auto font = open("ＭＳ ゴシック", -32);
    bitmap_t bitmap(64, 64);
    ASSERT_EQ(draw_string(bitmap, *font, u"田", {0, 0, 20, 64}, text_hint_t::antialias), status_t::ok);
    EXPECT_LT(ink(bitmap).right, 20);

    bitmap_t small(8, 8);
    EXPECT_EQ(draw_string(small, *font, u"田田", {-20, -20, 0, 0}, text_hint_t::antialias), status_t::ok);
    EXPECT_GT(ink(small).pixels, 0);
}

TEST(TextLayout, WhiteOnBlackKeepsThePixelsGrey)
{
    const auto font = open("ＭＳ 明朝", -24);
    bitmap_t bitmap(48, 48);
    ASSERT_EQ(draw_string(bitmap, *font, u"永", {0, 0, 0, 0}, text_hint_t::antialias), status_t::ok);
    bool full = false;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint16_t p = bitmap.row(y)[x];
            EXPECT_EQ(p >> 11, p & 0x1F);
            full |= p == rgb565_white;
        }
    }
    EXPECT_TRUE(full);
}

} // namespace
} // namespace orvane::platform::gdiplus
