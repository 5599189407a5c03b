#include "platform/text/upper_case.h"

#include <gtest/gtest.h>

using namespace orvane::platform::text;

TEST(UpperCase, FoldsTheLettersOfCodePage932Only)
{
    struct Case {
        std::u16string_view in, out;
    } cases[] = {
        {u"data\\map01.dat", u"DATA\\MAP01.DAT"},
        {u"ａｂｚＡ", u"ＡＢＺＡ"},           // full-width Latin
        {u"αβως", u"ΑΒΩς"},                 // Greek; final sigma stays
        {u"жёя", u"ЖЁЯ"},                   // Cyrillic
        {u"あいソ表", u"あいソ表"},          // kana and kanji have no case
        {u"é{}~", u"é{}~"},                 // not in the code page: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_upper(c.in), c.out);
}
