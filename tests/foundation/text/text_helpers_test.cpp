#include "foundation/log/log.h"
#include "foundation/text/bounded_format.h"
#include "foundation/text/keep_c_str.h"
#include "foundation/types/small_buffer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

TEST(BoundedFormat, WritesWhatFitsAndRefusesTheRest)
{
    char small[256];
    EXPECT_EQ(sprintf256(small, "%s-%03d", "ab", 7), 6);
    EXPECT_STREQ(small, "ab-007");
    std::string long_text(256, 'x');
    EXPECT_EQ(sprintf256(small, "%s", long_text.c_str()), -1); // no room for the NUL
    EXPECT_STREQ(small, "");
    EXPECT_EQ(sprintf256(small, "%s", long_text.substr(1).c_str()), 255);

    static char big[4096];
    EXPECT_EQ(format_into_4k(big, "%s", std::string(4095, 'y').c_str()), 4095);
    EXPECT_EQ(format_into_4k(big, "%s", std::string(4096, 'y').c_str()), -1);
    EXPECT_STREQ(big, "");
    char path[260];
    EXPECT_EQ(sprintf260(path, "%s\\%s", "data", "a.pak"), 10);
    char middle[1024];
    EXPECT_EQ(format_into_1k(middle, "%.2f", 1.005), 4);
}

TEST(BoundedFormat, WideTextTakesWideStringsAndNumbers)
{
    char16_t text[4096];
    std::u16string expected = u"名前=-12 [   ab] [字  ] n ff 2.50%";
    EXPECT_EQ(format_wide_text(text, u"%s=%d [%5s] [%-3c] %hs %x %.2f%%", u"名前", -12, u"ab", u'字', "n", 255u, 2.5),
              int(expected.size()));
    EXPECT_EQ(std::u16string(text), expected);
    expected = u"   7|xy|1099511627776|nar|-5  |";
    EXPECT_EQ(format_wide_text(text, u"%*d|%.*s|%I64d|%S|%-4d|", 4, 7, 2, u"xyz", (long long)1 << 40, "nar", -5),
              int(expected.size()));
    EXPECT_EQ(std::u16string(text), expected);
}

TEST(BoundedFormat, WideFormatRefusesOverflowAndUnknownConversions)
{
    char16_t text[64];
    EXPECT_EQ(format_wide_short(text, u"%s", std::u16string(63, u'a').c_str()), 63);
    EXPECT_EQ(format_wide_short(text, u"%s", std::u16string(64, u'a').c_str()), -1);
    EXPECT_EQ(text[0], u'\0');
    int count = 0;
    EXPECT_EQ(format_wide_short(text, u"ab%n", &count), -1);
    EXPECT_EQ(format_wide_short(text, u"ab%"), -1);
    EXPECT_EQ(format_wide_short(text, u"%s", static_cast<const char16_t*>(nullptr)), 6);
    EXPECT_EQ(std::u16string(text), u"(null)");
}

TEST(DebugPrint, WritesTheFormattedTextAsItIs)
{
    log_start();
    debug_print("%s", "100% done");
    EXPECT_EQ(test::read_file_bytes(log_file_path()), "100% done");
}

TEST(KeepCStr, TextsRotateThroughThirtyTwoSlots)
{
    EXPECT_STREQ(keep_c_str(std::string()), "");
    std::vector<const char*> kept;
    for (int i = 0; i < 32; ++i)
        kept.push_back(keep_c_str("t" + std::to_string(i)));
    EXPECT_STREQ(kept[0], "t0");
    EXPECT_STREQ(kept[31], "t31");
    const char* again = keep_c_str("again");
    EXPECT_EQ(again, kept[0]); // the slot of the first call, its old text replaced
    EXPECT_STREQ(kept[0], "again");
    EXPECT_STREQ(kept[1], "t1");
}

TEST(SmallBuffer, StaysInlineUpTo512Bytes)
{
    small_buffer_t inline_buffer(512);
    EXPECT_FALSE(inline_buffer.on_heap());
    EXPECT_EQ(inline_buffer.capacity(), 512u);
    small_buffer_t heap_buffer(513);
    EXPECT_TRUE(heap_buffer.on_heap());
    heap_buffer.data()[512] = std::byte{1}; // ASan checks the whole block is usable
    EXPECT_EQ(heap_buffer.capacity(), 513u);
}
