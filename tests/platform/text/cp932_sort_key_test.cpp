#include "platform/text/cp932_sort_key.h"

#include <gtest/gtest.h>

#include <utility>

namespace text = orvane::platform::text;

TEST(Cp932SortKey, KeepsBadBytesAsLoneSurrogates)
{
    const std::pair<std::string, std::u16string> cases[] = {
        {"abc", u"abc"},
        {"\x82\xa0\x81\x45", u"\u3042\u30FB"},   // a real middle dot stays one character
        {"a\x82", u"a\xDC82"},                   // lead byte cut off at the end
        {"\x85\x40z", u"\xDC85@z"},              // unassigned two-byte code: the lead byte alone
        {"\xfd\x82\xa0\xfe", u"\xDCFD\u3042\xDCFE"},
    };
    for (const auto& [narrow, wide] : cases)
        EXPECT_EQ(text::cp932_to_utf16_keeping_bad_bytes(narrow), wide) << narrow;
    // Texts that differ only in bad bytes order by those bytes.
    EXPECT_LT(text::cp932_to_utf16_keeping_bad_bytes("x\xfd"), text::cp932_to_utf16_keeping_bad_bytes("x\xfe"));
}
