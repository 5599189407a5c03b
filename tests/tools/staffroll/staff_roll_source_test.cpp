// The staff roll's text source: every keyword as its record, texts in code page 932 within their
// field, and faults naming their line.
#include "staffroll/staff_roll_source.h"

#include "platform/text/cp932.h"

#include "../source_fault.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(StaffRollSource, EveryKeywordBecomesItsRecord)
{
    const auto records = tools::staff_records_from_text("# the roll\n"
                                                         "section\t1500\n"
                                                         "duration\t20000\n"
                                                         "text\t2\tR\tキャスト 一覧\n"
                                                         "scroll\tL\tstaff\\wave\n"
                                                         "fixed\tC\t800\tstaff\\logo\n"
                                                         "fade-out\t600\tstaff\\logo\n"
                                                         "gap\t40\n"
                                                         "end\t360\n",
                                                         "r.staffroll");
    const struct {
        std::int32_t type, value;
        char alignment;
        const char* text;
    } expected[] = {{0, 1500, 0, ""},   {1, 20000, 0, ""},           {12, 0, 'R', "キャスト 一覧"},
                    {21, 0, 0, "staff\\wave"}, {23, 800, 0, "staff\\logo"}, {26, 600, 0, "staff\\logo"},
                    {100, 40, 0, ""},   {101, 360, 0, ""}};
    ASSERT_EQ(records.size(), std::size(expected));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Copies: the packed record's fields may not be bound by reference.
        const std::int32_t type = records[i].type, value = records[i].value;
        EXPECT_EQ(type, expected[i].type) << i;
        EXPECT_EQ(value, expected[i].value) << i;
        EXPECT_EQ(records[i].alignment, expected[i].alignment) << i;
        EXPECT_EQ(platform::text::cp932_to_utf8(std::string(front::staff_record_text(records[i]))), expected[i].text)
            << i;
    }
}

TEST(StaffRollSource, FaultsNameTheirLine)
{
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"credits\t1\n", "r.staffroll(1): error: expected section, duration"},
        {"gap\t10\ntext\t5\tC\tx\n", "r.staffroll(2): error: \"5\" is not a number from 0 to 4"},
        {"text\t0\tX\tx\n", "expected the alignment C, L or R"},
        {"fixed\tC\tlogo\n", "expected 4 fields of a fixed record"},
        {"duration\t-1\n", "is not a number from 0"},
    };
    for (const auto& c : cases)
        expect_fault([&] { tools::staff_records_from_text(c.source, "r.staffroll"); }, c.message);
    expect_fault([] { tools::staff_records_from_text("text\t0\tC\t" + std::string(256, 'x') + "\n", "r.staffroll"); },
                 "at most 255 bytes");
}

} // namespace
} // namespace orvane::test
