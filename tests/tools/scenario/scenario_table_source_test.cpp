#include "scenario/scenario_table_source.h"

#include "platform/text/cp932.h"
#include "tools/source_fault.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace orvane;

namespace {

using test::expect_fault;

TEST(SpeakerNames, RecordsHoldTheNarrowTextsIndentAndColour)
{
    const auto records = tools::speaker_names_from_text("# default first\n"
                                                        "*\t%s\t0\t0xFFFFFFFF\n"
                                                        "案内役\t【%s】 100%%\t-2\t0x80FF0000\n",
                                                        "mainName.speakers");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_STREQ(records[0].key, "*");
    EXPECT_STREQ(records[0].format, "%s");
    EXPECT_EQ(records[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(platform::text::cp932_to_utf8(records[1].key), "案内役");
    EXPECT_EQ(platform::text::cp932_to_utf8(records[1].format), "【%s】 100%%");
    EXPECT_EQ(records[1].indent, -2);
    EXPECT_EQ(records[1].colour, 0x80FF0000u);
    // The fields are NUL-filled after the text, so the file's bytes are the same on every build.
    EXPECT_EQ(records[0].key[31], '\0');
    EXPECT_EQ(std::memchr(records[0].format + 3, 0, 29), records[0].format + 3);
}

TEST(SpeakerNames, FormatsThatPrintfCouldMisreadAndOtherFaultsAreRefused)
{
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"*\t%s %s\t0\t0xFFFFFFFF", "n.speakers(1): error: the format must hold one \"%s\""},
        {"*\t%d\t0\t0xFFFFFFFF", "the format must hold one"},
        {"*\tname\t0\t0xFFFFFFFF", "the format must hold one"},
        {"*\t%s%\t0\t0xFFFFFFFF", "the format must hold one"},
        {"*\t%s\t0\tFFFFFFFF", "\"FFFFFFFF\" is not a colour 0xAARRGGBB"},
        {"*\t%s\t0\t0xFFFFFFFFF", "is not a colour"},
        {"*\t%s\t99\t0xFFFFFFFF", "\"99\" is not a number from -64 to 64"},
        {"*\t%s\t0", "expected a name, a format, an indent and a colour"},
        {"0123456789012345678901234567890123\t%s\t0\t0xFFFFFFFF", "the name must have 1 to 31 bytes"},
        {"# nothing but a comment", "n.speakers: error: no speaker record"},
    };
    for (const auto& c : cases)
        expect_fault([&] { tools::speaker_names_from_text(c.line, "n.speakers"); }, c.message);
}

TEST(FrameLayout, FieldsFillTheirWordsAndTheRestStaysZero)
{
    const auto layout = tools::frame_layout_from_text("margin 6 7\n"
                                                      "background-insets 1 2 3 4\n"
                                                      "down-arrow-offset -5 5\n",
                                                      "mainFrame.framelayout");
    std::int32_t words[16];
    std::memcpy(words, &layout, sizeof words);
    const std::int32_t expected[16] = {6, 7, 1, 2, 3, 4, 0, 0, 0, 0, -5, 5, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(words[i], expected[i]) << "word " << i;

    expect_fault([] { tools::frame_layout_from_text("margin 1\n", "f.framelayout"); },
                 "f.framelayout(1): error: \"margin\" takes 2 numbers");
    expect_fault([] { tools::frame_layout_from_text("\nscroll 1 2\n", "f.framelayout"); },
                 "f.framelayout(2): error: unknown field \"scroll\"");
}

} // namespace
