#include "foundation/files/wildcard.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Wildcard, MatchesWithoutRegardToCase)
{
    struct Case {
        std::u16string_view pattern, name;
        bool matches;
    } cases[] = {
        {u"*.pak", u"GAME01.PAK", true},
        {u"game??.pak", u"game1.pak", false},
        {u"game??.pak", u"Game01.Pak", true},
        {u"*", u"", true},
        {u"a*b*c", u"aXbYbZc", true},
        {u"a*b*c", u"aXbYbZ", false},
        {u"*.*", u"README.", true},
        {u"ｍａｐ*", u"ＭＡＰ1", true}, // full-width letters fold too
        {u"?", u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(match_wildcard(c.pattern, c.name), c.matches);
}

TEST(Wildcard, FindPatternGivesNamesWithoutADotOne)
{
    EXPECT_TRUE(match_find_pattern(u"*.*", u"README"));
    EXPECT_TRUE(match_find_pattern(u"read*.", u"README"));
    EXPECT_FALSE(match_wildcard(u"*.*", u"README"));
    EXPECT_FALSE(match_find_pattern(u"*.txt", u"README"));
}

TEST(Wildcard, LongNamesDoNotBlowUp)
{
    std::u16string name(5000, u'a');
    EXPECT_FALSE(match_wildcard(u"*a*a*a*a*a*a*a*a*b", name));
}
