#include "platform/text/code_page.h"

#include <gtest/gtest.h>

using namespace orvane::platform::text;

TEST(CodePage, KnownCodePagesConvertAndUnknownOnesDoNot)
{
    EXPECT_EQ(code_page_to_utf16(1252, "\x80"), u"\u20ac");
    EXPECT_EQ(code_page_to_utf16(51932, "\xb3\xce\xc7\xa7"), u"確認");
    EXPECT_EQ(code_page_to_utf16(28591, "\xe9"), u"é");
    EXPECT_EQ(utf16_to_code_page(65001, u"é"), "\xc3\xa9");
    EXPECT_EQ(utf16_to_code_page(20127, u"aé"), "a?");
    EXPECT_FALSE(code_page_to_utf16(12345, "abc"));
    EXPECT_FALSE(utf16_to_code_page(12345, u"abc"));
    // A byte with no character in the code page is replaced and the text goes on.
    EXPECT_EQ(code_page_to_utf16(1252, "a\x81" "b"), u"a\ufffdb");
}
