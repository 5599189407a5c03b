#include "platform/gdiplus/face_lookup.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace orvane::platform::gdiplus {
namespace {

TEST(FaceLookup, JapaneseSystemFacesStandForIpaFaces)
{
    const struct {
        const char* windows_face;
        const char* family;
    } cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"メイリオ", "IPAPGothic"},       {"BIZ UDゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},       {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ms gothic", "IPAGothic"},       {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(substitute_family(c.windows_face), c.family) << c.windows_face;
}

TEST(FaceLookup, FindsTheFileOfAFaceNamedInCodePage932)
{
    const auto gothic = find_face_file(text::utf8_to_cp932("ＭＳ ゴシック"), 400, false);
    ASSERT_TRUE(gothic);
    EXPECT_TRUE(gothic->fixed_pitch) << gothic->path;
    EXPECT_FALSE(gothic->bold);

    const auto proportional = find_face_file(text::utf8_to_cp932("ＭＳ Ｐゴシック"), 400, false);
    ASSERT_TRUE(proportional);
    EXPECT_FALSE(proportional->fixed_pitch) << proportional->path;
    EXPECT_NE(proportional->path, gothic->path);
}

TEST(FaceLookup, BoldAndItalicOfARegularOnlyFaceAreLeftToSynthesis)
{
    const auto face = find_face_file(text::utf8_to_cp932("ＭＳ 明朝"), 700, true);
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->bold);
    EXPECT_FALSE(face->italic);
}

TEST(FaceLookup, UnknownFacesFallBackYetDoNotCountAsInstalled)
{
    EXPECT_TRUE(find_face_file("No Such Face 7781", 400, false));
    EXPECT_FALSE(is_font_installed("No Such Face 7781"));
    EXPECT_TRUE(is_font_installed(text::utf8_to_cp932("ＭＳ ゴシック")));
    EXPECT_TRUE(is_font_installed("IPAMincho"));
}

} // namespace
} // namespace orvane::platform::gdiplus
