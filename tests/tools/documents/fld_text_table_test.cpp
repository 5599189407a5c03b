#include "device/sound/voice.h"
#include "documents/fld_text_table.h"
#include "documents/row_layouts.h"
#include "foundation/fld/fld_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace orvane;
using namespace orvane::tools;

namespace {

struct sample_row_t {
    std::int32_t id;
    std::uint8_t level;
    std::int16_t delta;
    float rate;
    std::int32_t drops[3];
    char name[8];
    std::uint64_t mask;
};

constexpr std::array sample_fields{
    ORVANE_FLD_FIELD(sample_row_t, id),   ORVANE_FLD_FIELD(sample_row_t, level), ORVANE_FLD_FIELD(sample_row_t, delta),
    ORVANE_FLD_FIELD(sample_row_t, rate), ORVANE_FLD_FIELD(sample_row_t, drops), ORVANE_FLD_FIELD(sample_row_t, name),
    ORVANE_FLD_FIELD(sample_row_t, mask),
};
const fld_layout_t sample_layout{"btSample", sizeof(sample_row_t), sample_fields};

std::vector<sample_row_t> rows_of(const std::vector<std::uint8_t>& file)
{
    fld_check_t check = check_fld_header(file.data(), file.data() + file.size(), "btSample", sizeof(sample_row_t));
    std::vector<sample_row_t> rows(check.count);
    if (check.count)
        std::memcpy(rows.data(), check.first_row, check.count * sizeof(sample_row_t));
    return rows;
}

std::string error_of(std::string_view text)
{
    try {
        fld_table_from_text(sample_layout, text, "sample.tsv");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(FldTextTable, FieldsDescribeTheRowType)
{
    EXPECT_EQ(sample_fields[0].type, fld_field_type::int32);
    EXPECT_EQ(sample_fields[2].offset, offsetof(sample_row_t, delta));
    EXPECT_EQ(sample_fields[4].count, 3u);
    EXPECT_EQ(sample_fields[5].type, fld_field_type::text);
    EXPECT_EQ(sample_fields[5].count, 8u);
}

TEST(FldTextTable, WritesRowsFromText)
{
    auto file = fld_table_from_text(sample_layout,
                                    "# sample rows\r\n"
                                    "name\tid\tlevel\tdelta\trate\tdrops\tmask\r\n"
                                    "\r\n"
                                    "日本\t7\t255\t-300\t0.25\t1 2 3\t0xFFFFFFFFFFFFFFFF\r\n"
                                    "x\t-1\t\t\tnan\n"
                                    "\t8\t\t\t\t4\n",
                                    "sample.tsv");
    auto rows = rows_of(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[0].level, 255);
    EXPECT_EQ(rows[0].delta, -300);
    EXPECT_FLOAT_EQ(rows[0].rate, 0.25f);
    EXPECT_EQ(rows[0].drops[2], 3);
    EXPECT_STREQ(rows[0].name, "\x93\xFA\x96\x7B");
    EXPECT_EQ(rows[0].mask, ~0ull);
    EXPECT_EQ(rows[1].id, -1);
    EXPECT_EQ(rows[1].level, 0);
    EXPECT_STREQ(rows[1].name, "x");
    EXPECT_TRUE(std::isnan(rows[1].rate));
    EXPECT_EQ(rows[2].id, 8);
    EXPECT_EQ(rows[2].drops[0], 4);
    EXPECT_EQ(rows[2].drops[1], 0);
}

TEST(FldTextTable, BadCellsNameTheirLineAndField)
{
    struct case_t {
        const char* text;
        const char* error;
    };
    const case_t cases[] = {
        {"id\thp\n", "sample.tsv(1): error: \"hp\" is not a field of btSample"},
        {"id\n1\nx1\n", "sample.tsv(3): error: field \"id\": \"x1\" is not a number"},
        {"level\n256\n", "sample.tsv(2): error: field \"level\": 256 does not fit"},
        {"level\n-1\n", "sample.tsv(2): error: field \"level\": -1 does not fit"},
        {"delta\n40000\n", "sample.tsv(2): error: field \"delta\": 40000 does not fit"},
        {"rate\n1e300\n", "sample.tsv(2): error: field \"rate\": 1e300 does not fit"},
        {"rate\ninf\n", "sample.tsv(2): error: field \"rate\": inf does not fit"},
        {"drops\n1 2 3 4\n", "sample.tsv(2): error: field \"drops\" holds 3 values, not 4"},
        {"name\nabcdefgh\n", "sample.tsv(2): error: field \"name\": the text needs 9 bytes, the field has 8"},
        {"id\n1\t2\n", "sample.tsv(2): error: the row has 2 cells, the header names 1"},
        {"# only a comment\n", "sample.tsv(2): error: no header line naming the fields"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of(c.text), c.error);
}

// The voice table is the sound layer's row, which the data tool writes beside the game data's.
TEST(FldTextTable, TheToolWritesTheVoiceTableTheSoundLayerReads)
{
    const fld_layout_t* layout = find_row_layout("btVoice");
    ASSERT_NE(layout, nullptr);
    const auto file = fld_table_from_text(*layout, "key\tname\talt1\n83886090\tPc1005\t*sc025\n", "btVoice.tsv");
    const fld_check_t check =
        check_fld_header(file.data(), file.data() + file.size(), "btVoice", sizeof(sound::voiceinf_t));
    ASSERT_EQ(check.count, 1u);
    sound::voiceinf_t row;
    std::memcpy(&row, check.first_row, sizeof row);
    EXPECT_EQ(row.key, sound::voice_key(10, 0, 5));
    EXPECT_STREQ(row.name, "Pc1005");
    EXPECT_STREQ(row.alt1, "*sc025");
}
