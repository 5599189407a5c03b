#include "adv/text/speaker_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvane;

namespace {

adv::NAME_RECORD record(const char* key, const char* format, std::int32_t indent, std::uint32_t colour)
{
    adv::NAME_RECORD made{};
    std::strncpy(made.key, key, sizeof made.key - 1);
    std::strncpy(made.format, format, sizeof made.format - 1);
    made.indent = indent;
    made.colour = colour;
    return made;
}

std::string bytes_of(const std::vector<adv::NAME_RECORD>& records)
{
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(adv::NAME_RECORD));
}

TEST(SpeakerNames, TooShortOrEmptyGivesTheDefaultRecordAlone)
{
    for (std::size_t size : {std::size_t(0), std::size_t(10), std::size_t(71)}) {
        const std::string file(size, 'x');
        const auto table = adv::parse_name_table(file.data(), file.size());
        ASSERT_EQ(table.size(), 1u);
        EXPECT_STREQ(table[0].key, "*");
        EXPECT_STREQ(table[0].format, "%s");
        EXPECT_EQ(table[0].indent, 0);
        EXPECT_EQ(table[0].colour, 0xFFFFFFFFu);
    }
}

TEST(SpeakerNames, WholeRecordsAreReadAndATrailingPartIgnored)
{
    std::string file = bytes_of({record("SELKA", "[%s]", 2, 0xFF00FF00), record("Rin", "<%s>", -1, 0xFFFF0000)});
    file.append(6, '\x7F'); // 150 bytes
    const auto table = adv::parse_name_table(file.data(), file.size());
    ASSERT_EQ(table.size(), 2u);
    // Record 0 is only the fallback, even for its own key; keys are case-sensitive.
    EXPECT_EQ(&adv::find_name_record(table, "SELKA"), &table[0]);
    EXPECT_EQ(&adv::find_name_record(table, "Rin"), &table[1]);
    EXPECT_EQ(&adv::find_name_record(table, "rin"), &table[0]);
    EXPECT_EQ(&adv::find_name_record(table, "Ri"), &table[0]);
}

TEST(SpeakerNames, ALaterRecordWithRecordZerosKeyIsFound)
{
    const std::string file = bytes_of({record("SELKA", "%s", 0, 1), record("SELKA", "(%s)", 0, 2)});
    const auto table = adv::parse_name_table(file.data(), file.size());
    EXPECT_EQ(adv::find_name_record(table, "SELKA").colour, 2u);
}

TEST(SpeakerNames, AnUnterminatedRecordBecomesTheDefault)
{
    std::vector<adv::NAME_RECORD> records = {record("*", "%s", 0, 1), record("Rin", "%s", 3, 2)};
    std::memset(records[1].key, 'R', sizeof records[1].key);
    const std::string file = bytes_of(records);
    const auto table = adv::parse_name_table(file.data(), file.size());
    EXPECT_STREQ(table[1].key, "*");
    EXPECT_EQ(table[1].indent, 0);
}

TEST(SpeakerNames, ThePlateFormatIsAppliedWithoutReadingArguments)
{
    struct case_t {
        const char* format;
        const char* plate;
    };
    const case_t cases[] = {
        {"%s", "Rin"},       {"[%s]", "[Rin]"},      {"Guide", "Guide"},    {"%s %s", "Rin %s"},
        {"%d:%s", "%d:Rin"}, {"100%% %s", "100% Rin"}, {"%n%x%s%", "%n%xRin%"}, {"", ""},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(adv::format_name_plate(record("*", c.format, 0, 0), "Rin"), c.plate) << c.format;
}

TEST(SpeakerNames, ALongPlateIsCutBetweenCharacters)
{
    // "あ" in code page 932, preceded by one byte so that a cut at 255 would split it.
    std::string name = "x";
    for (int i = 0; i < 200; ++i)
        name += "\x82\xA0";
    const std::string plate = adv::format_name_plate(record("*", "%s", 0, 0), name.c_str());
    EXPECT_EQ(plate.size(), 255u);
    const std::string longer = adv::format_name_plate(record("*", "[%s", 0, 0), name.c_str());
    EXPECT_EQ(longer.size(), 254u);
}

} // namespace
