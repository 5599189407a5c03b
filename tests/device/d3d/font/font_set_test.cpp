#include "device/d3d/font/font_set.h"

#include "platform/text/cp932.h"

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

TEST(FontSet, JapaneseFaceNamesAreCutBetweenCharacters)
{
    // "あ" is two bytes in code page 932; a single-byte prefix shifts where the cut falls.
    const std::string kana = "\x82\xa0";
    struct case_t {
        std::string face;
        std::string kept;
    };
    std::string fifteen, sixteen, twenty;
    for (int i = 0; i < 15; ++i)
        fifteen += kana;
    sixteen = fifteen + kana;
    for (int i = 0; i < 20; ++i)
        twenty += kana;
    const case_t cases[] = {
        {"a" + fifteen, "a" + fifteen}, // 31 bytes: all of it
        {sixteen, fifteen},             // 32 bytes: the last character would not fit whole
        {twenty, fifteen},              // 40 bytes
        {"ab" + fifteen, "ab" + fifteen.substr(0, 28)},
    };
    for (const case_t& c : cases) {
        const auto set = init_font_set(SHIFTJIS_CHARSET, 0, 0.0f, 0, c.face.c_str());
        EXPECT_EQ(logfont_face_name(set.members[0].logfont), c.kept) << c.face.size();
        EXPECT_EQ(set.members[0].logfont.lfFaceName[31], '\0');
    }
}

} // namespace

TEST(ProgramFontSets, FiveSetsWithTheirCharsetsPitchesAndFaces)
{
    using orvane::platform::text::utf8_to_cp932;
    auto& sets = orvane::program_font_sets();
    struct expected_t {
        const orvane::font_set_t* set;
        std::uint8_t charset, pitch;
        std::uint32_t flags;
        std::string plain_face; // the non-anti-aliased face
    };
    const expected_t expected[] = {
        {&sets.latin, ANSI_CHARSET, 0, 0, "Arial"},
        {&sets.message, SHIFTJIS_CHARSET, 0, 0, utf8_to_cp932("ＭＳ ゴシック")},
        {&sets.fixed, SHIFTJIS_CHARSET, 1, 0, utf8_to_cp932("ＭＳ ゴシック")},
        {&sets.rounded, SHIFTJIS_CHARSET, 2, 3, utf8_to_cp932("メイリオ")},
        {&sets.brush, SHIFTJIS_CHARSET, 2, 3, std::string(sets.brush.members[0].logfont.lfFaceName)},
    };
    for (const auto& e : expected) {
        const auto& plain = e.set->members[orvane::font_set_bold_plain];
        EXPECT_EQ(plain.logfont.lfCharSet, e.charset);
        EXPECT_EQ(plain.logfont.lfPitchAndFamily, e.pitch);
        EXPECT_EQ(plain.flags, e.flags);
        EXPECT_EQ(std::string(plain.logfont.lfFaceName), e.plain_face);
        EXPECT_EQ(plain.baseline_shift, 0.0f);
    }
    // The message face is the first installed of its list; IPA Gothic stands in for both here.
    EXPECT_EQ(std::string(sets.message.members[0].logfont.lfFaceName), utf8_to_cp932("BIZ UDゴシック"));
    EXPECT_EQ(orvane::current_font_set(), &sets.message);
    EXPECT_EQ(sets.bold_25.logfont.lfHeight, 25);
    EXPECT_EQ(sets.bold_25.logfont.lfWeight, FW_BOLD);
}
