#include "platform/text/cp932.h"

#include <gtest/gtest.h>

using namespace orvane::platform::text;

TEST(Cp932, RoundTripsJapaneseAndAscii)
{
    struct Case {
        std::string narrow;
        std::u16string wide;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\x82\xa0\x82\xa2", u"あい"},           // hiragana
        {"\x83\x5c", u"ソ"},                      // trail byte 0x5C, the backslash byte
        {"\x81\x40", u"\u3000"},                  // ideographic space
        {"\xb1", u"\uFF71"},                      // half-width katakana
        {"\x82\xa8\x92\x6d\x82\xe7\x82\xb9", u"お知らせ"},
        {"\x87\x40", u"①"},                       // NEC special row, CP932 only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp932_to_utf16(c.narrow), c.wide);
        EXPECT_EQ(utf16_to_cp932(c.wide), c.narrow);
    }
}

TEST(Cp932, UnmappableTextBecomesReplacementAndGoesOn)
{
    EXPECT_EQ(utf16_to_cp932(u"a\u00e9b"), "a?b");          // é has no CP932 code
    EXPECT_EQ(utf16_to_cp932(u"x\U0001F600y"), "x??y");      // a surrogate pair: two units
    EXPECT_EQ(cp932_to_utf16("a\x82"), u"a\u30FB");          // lead byte cut off at the end
    EXPECT_EQ(cp932_to_utf16("\x85\x40z"), u"\u30FBz");      // unassigned two-byte code
}

TEST(Cp932, Utf8Bridges)
{
    EXPECT_EQ(utf8_to_cp932("確認"), "\x8a\x6d\x94\x46");
    EXPECT_EQ(cp932_to_utf8("\x8a\x6d\x94\x46"), "確認");
    EXPECT_EQ(utf16_to_utf8(utf8_to_utf16("警告！")), "警告！");
}

TEST(Cp932, LeadBytes)
{
    for (int b = 0; b < 256; ++b) {
        bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(is_lead_byte(static_cast<unsigned char>(b)), expected) << b;
    }
}

TEST(Cp932, WholeCharacterLengthNeverSplitsAPair)
{
    struct Case {
        std::string text;
        std::size_t limit, length;
    } cases[] = {
        {"abc", 2, 2},
        {"abc", 9, 3},
        {"a\x82\xa0", 2, 1},    // the pair would need bytes 2 and 3
        {"a\x82\xa0", 3, 3},
        {"\x82\xa0\x82\xa2", 3, 2},
        {"a\x82", 9, 2},        // a lead byte at the end stands alone
        {"", 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_character_length(c.text, c.limit), c.length) << c.text << " in " << c.limit;
}

TEST(Cp932, CompareNoCaseFoldsAsciiButNotTrailBytes)
{
    EXPECT_EQ(compare_no_case("Data\\Script.SCB", "data\\script.scb"), 0);
    EXPECT_LT(compare_no_case("abc", "abd"), 0);
    EXPECT_GT(compare_no_case("abcd", "ABC"), 0);
    // 0x83 0x61 ("ャ") and 0x83 0x41 ("ア") differ only by what would be ASCII case.
    EXPECT_NE(compare_no_case("\x83\x61", "\x83\x41"), 0);
    EXPECT_EQ(compare_no_case(u"Frame.PNG", u"frame.png"), 0);
    EXPECT_NE(compare_no_case(u"a", u"b"), 0);
}
