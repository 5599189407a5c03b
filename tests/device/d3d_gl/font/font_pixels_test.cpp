// Text drawn on the GL device, checked in the pixels it leaves.
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "platform/d3d9_gl/gl_device.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The box of the pixels that differ from black; empty (left > right) when there are none.
struct ink_box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return left > right; }
};

class FontPixels : public orvane::test::sized_gl_device_test<256, 64> {
protected:
    void SetUp() override
    {
        sized_gl_device_test::SetUp();
        orvane::d3d::font_environment().device = device;
        ASSERT_TRUE(D3D_StartupGdiplus());
        LOGFONTA logfont{};
        logfont.lfHeight = -16;
        logfont.lfWeight = FW_NORMAL;
        logfont.lfCharSet = SHIFTJIS_CHARSET;
        logfont.lfQuality = ANTIALIASED_QUALITY;
        const std::string face = orvane::platform::text::utf8_to_cp932("ＭＳ ゴシック");
        std::strncpy(logfont.lfFaceName, face.c_str(), sizeof logfont.lfFaceName - 1);
        ASSERT_EQ(D3D_CreateFont(&font, orvane::d3d::font_descriptor_t{logfont, 0.0f, 0}, 0), S_OK);
    }

    void TearDown() override
    {
        if (font)
            font->Release();
        D3D_ReleaseAllFonts();
        D3D_ShutdownGdiplus();
        orvane::d3d::font_environment() = {};
        sized_gl_device_test::TearDown();
    }

    void draw(const std::string& utf8, float x, float y)
    {
        const std::string text = orvane::platform::text::utf8_to_cp932(utf8);
        const POINT origin{0, 0};
        D3DCOLOR pending = 0, current = 0;
        ASSERT_EQ(font->Draw(x, y, &origin, 1, text.data(), text.data() + text.size(), 1.0f, 1.0f, 0, 0xFFFFFFFF,
                             &pending, &current, nullptr),
                  S_OK);
    }

    orvane::d3d::text_size_t measure(const std::string& utf8)
    {
        const std::string text = orvane::platform::text::utf8_to_cp932(utf8);
        orvane::d3d::text_size_t size;
        EXPECT_EQ(font->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr), S_OK);
        return size;
    }

    ink_box ink(int from_x = 0, int to_x = width)
    {
        const auto all = pixels();
        ink_box box;
        for (int y = 0; y < static_cast<int>(height); ++y)
            for (int x = from_x; x < to_x; ++x)
                if (all.at(x, y) & 0x00FFFFFF) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    D3DFont* font = nullptr;
};

TEST_F(FontPixels, MixedTextInksInsideTheMeasuredBox)
{
    const std::string text = "Ag地下";
    draw(text, 10, 20);
    const ink_box box = ink();
    const orvane::d3d::text_size_t size = measure(text);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 20);
    EXPECT_LE(box.right, 10 + size.cx);
    EXPECT_LE(box.bottom, 20 + size.cy);
    // the two wide characters take most of the width: the ink reaches past the ASCII pair
    EXPECT_GT(box.right, 10 + size.cx / 2);
}

TEST_F(FontPixels, TheBaselineIsSharedByAsciiAndJapanese)
{
    // "A" stands on the baseline; the kanji's box may reach below it, but not by a whole line
    draw("A", 10, 20);
    const ink_box ascii = ink(0, 40);
    draw("地", 60, 20);
    const ink_box kanji = ink(60, 100);
    ASSERT_FALSE(ascii.empty());
    ASSERT_FALSE(kanji.empty());
    EXPECT_NEAR(kanji.bottom, ascii.bottom, 3);
    EXPECT_LT(kanji.top, ascii.bottom);
}

TEST_F(FontPixels, ColourMarkupColoursTheFollowingGlyphs)
{
    draw("[FFFF0000]M[FF0000FF]M", 10, 20);
    const auto all = pixels();
    int red = 0, blue = 0, other = 0;
    for (const D3DCOLOR c : all.values) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (r + g + b == 0)
            continue;
        if (r > 0 && g == 0 && b == 0)
            ++red;
        else if (b > 0 && r == 0 && g == 0)
            ++blue;
        else
            ++other;
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(other, 0);
}

} // namespace
