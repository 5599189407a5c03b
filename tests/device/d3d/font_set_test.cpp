#include "device/d3d/font_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvane::init_font_set;

TEST(FontSet, FillsFourMembersWithWeightQualityAndFaces)
{
    const auto set = init_font_set(SHIFTJIS_CHARSET, 0x31, 0.25f, 7, "face-a", "face-b");
    struct expected_t {
        std::int32_t weight;
        std::uint8_t quality;
        std::string face;
    };
    const expected_t expected[4] = {
        {FW_NORMAL, ANTIALIASED_QUALITY, "face-a"},
        {FW_BOLD, ANTIALIASED_QUALITY, "face-a"},
        {FW_NORMAL, NONANTIALIASED_QUALITY, "face-b"},
        {FW_BOLD, NONANTIALIASED_QUALITY, "face-b"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& member = set.members[i];
        const LOGFONTA& font = member.logfont;
        EXPECT_EQ(font.lfWeight, expected[i].weight);
        EXPECT_EQ(font.lfQuality, expected[i].quality);
        EXPECT_EQ(std::string(logfont_face_name(font)), expected[i].face);
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(font.lfPitchAndFamily, 0x31);
        EXPECT_EQ(member.baseline_shift, 0.25f);
        EXPECT_EQ(member.flags, 7u);
        // every other field stays zero
        EXPECT_EQ(font.lfHeight, 0);
        EXPECT_EQ(font.lfWidth, 0);
        EXPECT_EQ(font.lfEscapement, 0);
        EXPECT_EQ(font.lfOrientation, 0);
        EXPECT_EQ(font.lfItalic | font.lfUnderline | font.lfStrikeOut, 0);
        EXPECT_EQ(font.lfOutPrecision | font.lfClipPrecision, 0);
    }
}

TEST(FontSet, WithoutSecondFaceEveryMemberUsesTheFirst)
{
    const auto set = init_font_set(ANSI_CHARSET, 0, 0.0f, 0, "only-face");
    for (const auto& member : set.members)
        EXPECT_EQ(logfont_face_name(member.logfont), "only-face");
}

TEST(FontSet, LongFaceNameIsCutAndTerminated)
{
    const std::string long_face(40, 'x');
    const auto set = init_font_set(ANSI_CHARSET, 0, 0.0f, 0, long_face.c_str());
    for (const auto& member : set.members) {
        EXPECT_EQ(logfont_face_name(member.logfont), std::string(31, 'x'));
        EXPECT_EQ(member.logfont.lfFaceName[31], '\0');
    }
}

} // namespace
