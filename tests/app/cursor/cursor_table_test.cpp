#include "app/cursor/cursor_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane::app;

namespace {

cursor_entry_t sample_entry()
{
    cursor_entry_t entry;
    entry.display_name = "\x95\x57\x8f\x80"; // code page 932 text stays bytes
    entry.image_name = "cursor_arrow.png";
    entry.width = 32;
    entry.height = 48;
    entry.hot_spots[1] = {3, -4};
    entry.hot_spots[15] = {31, 47};
    entry.animations[1] = {4, 100};
    entry.animations[3] = {2, 250};
    return entry;
}

TEST(CursorTable, RecordsRoundTripAtTheirOffsets)
{
    auto second = sample_entry();
    second.image_name = "*";
    const auto bytes = write_cursor_table({sample_entry(), second});
    ASSERT_EQ(bytes.size(), 2 * cursor_record_size);
    EXPECT_EQ(bytes.substr(64, 16), "cursor_arrow.png");
    EXPECT_EQ(bytes[96], 32);        // width
    EXPECT_EQ(bytes[100], 48);       // height
    EXPECT_EQ(bytes[104 + 8], 3);    // hot spot x of mode 1
    EXPECT_EQ(bytes[232 + 8], 4);    // frame count of mode 1
    EXPECT_EQ(bytes[232 + 12], 100); // frame duration of mode 1

    const auto entries = parse_cursor_table(bytes);
    ASSERT_EQ(entries.size(), 2u);
    const auto& e = entries[0];
    EXPECT_EQ(e.display_name, sample_entry().display_name);
    EXPECT_EQ(e.image_name, "cursor_arrow.png");
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.height, 48);
    EXPECT_EQ(e.hot_spots[1].y, -4);
    EXPECT_EQ(e.hot_spots[15].x, 31);
    EXPECT_EQ(e.animations[3].frame_duration_ms, 250);
    EXPECT_FALSE(e.is_system_cursor());
    EXPECT_TRUE(entries[1].is_system_cursor());
}

TEST(CursorTable, ATrailingPartialRecordIsIgnored)
{
    auto bytes = write_cursor_table({sample_entry()});
    bytes += std::string(359, 'x');
    EXPECT_EQ(parse_cursor_table(bytes).size(), 1u);
    EXPECT_TRUE(parse_cursor_table("").empty());
    EXPECT_TRUE(parse_cursor_table(std::string(359, '\0')).empty());
}

TEST(CursorTable, NamesWithoutTerminatorEndAtTheirField)
{
    std::string bytes(cursor_record_size, 'A');
    const auto entries = parse_cursor_table(bytes);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].display_name.size(), 64u);
    EXPECT_EQ(entries[0].image_name.size(), 32u);
}

TEST(CursorTable, NamesThatDoNotFitAreRefused)
{
    auto entry = sample_entry();
    entry.image_name = std::string(32, 'n');
    EXPECT_THROW(write_cursor_table({entry}), std::invalid_argument);
    entry.image_name = std::string(31, 'n');
    EXPECT_NO_THROW(write_cursor_table({entry}));
    entry.display_name = std::string(64, 'd');
    EXPECT_THROW(write_cursor_table({entry}), std::invalid_argument);
}

} // namespace
