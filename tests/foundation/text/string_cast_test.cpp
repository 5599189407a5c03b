#include "foundation/text/string_cast.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

using to_narrow = string_cast_t<char, char16_t>;
using to_wide = string_cast_t<char16_t, char>;

TEST(StringCast, EmptySpansGiveEmptyResults)
{
    EXPECT_TRUE(to_narrow::cast(u"").empty());
    EXPECT_TRUE(to_wide::cast("").empty());
    EXPECT_TRUE(widen(string_t()).empty());
}

TEST(StringCast, AnEmbeddedNulIsConvertedWithTheRest)
{
    const char16_t source[] = {u'a', u'b', 0};
    string_t s = to_narrow::work_t(source, 3).result();
    ASSERT_EQ(s.length(), 3u);
    EXPECT_EQ(s.view(), std::string_view("ab\0", 3));
}

TEST(StringCast, DoubleByteCharactersRoundTrip)
{
    // "日本" is 0x93 0xFA 0x96 0x7B in code page 932.
    string_t narrow = to_narrow::cast(u"日本x");
    EXPECT_EQ(narrow.view(), "\x93\xFA\x96\x7Bx");
    EXPECT_EQ(widen(narrow), u"日本x");
}

TEST(StringCast, NegativeCountsAreRefusedWithTheExactText)
{
    try {
        to_narrow::work_t(u"a", -1);
        FAIL();
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "string_cast_t<char,wchar_t>::work_t<R> length limit is std::numeric_limits<int>::max().");
    }
    try {
        to_wide::work_t("a", -1);
        FAIL();
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "string_cast_t<wchar_t,char>::work_t<R> length limit is std::numeric_limits<int>::max().");
    }
    char buffer[4];
    char16_t wide_buffer[4];
    EXPECT_THROW(to_narrow::work_t(u"a", 1).convert(buffer, -1), std::length_error);
    EXPECT_THROW(to_wide::work_t("a", 1).convert(wide_buffer, -1), std::length_error);
}

TEST(StringCast, ConvertReportsTheSizeNeededAndRefusesSmallBuffers)
{
    to_narrow::work_t work(u"日x", 2);
    EXPECT_EQ(work.convert(nullptr, 0), 3);
    char small[2];
    EXPECT_EQ(work.convert(small, 2), 0);
    char fits[3];
    EXPECT_EQ(work.convert(fits, 3), 3);
    EXPECT_EQ(std::string_view(fits, 3), "\x93\xFAx");
}
