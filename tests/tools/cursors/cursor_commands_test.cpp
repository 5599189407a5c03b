#include "app/cursor/cursor_table.h"
#include "cursors/cursor_commands.h"
#include "cursors/cursor_source.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

using namespace orvane;

namespace {

TEST(CursorSource, CursorAndModeLinesBuildTheRecords)
{
    const auto entries = tools::cursors_from_text("# the cursors\n"
                                                  "cursor\t矢印\tcursor_arrow.png\t32\t48\n"
                                                  "mode\t1\t2\t3\t4\t100\r\n"
                                                  "\n"
                                                  "mode\t2\t-1\t0\t1\t0\n"
                                                  "cursor\tWindows\t*\t1\t1\n",
                                                  "cursors.txt");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].display_name, "\x96\xee\x88\xf3"); // code page 932
    EXPECT_EQ(entries[0].height, 48);
    EXPECT_EQ(entries[0].hot_spots[1].y, 3);
    EXPECT_EQ(entries[0].animations[1].frame_count, 4);
    EXPECT_EQ(entries[0].animations[1].frame_duration_ms, 100);
    EXPECT_EQ(entries[0].hot_spots[2].x, -1);
    EXPECT_TRUE(entries[1].is_system_cursor());
}

TEST(CursorSource, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"mode\t1\t0\t0\t1\t0\n", "cursors.txt(1): error: a mode line needs a cursor line above it"},
        {"cursor\ta\tb.png\t32\n", "cursors.txt(1): error: expected \"cursor\" with 4 fields or \"mode\" with 5 fields"},
        {"cursor\ta\tb.png\t32\t32\nmode\t16\t0\t0\t1\t0\n",
         "cursors.txt(2): error: \"16\" is not a number from 0 to 15"},
        {"cursor\ta\tb.png\tx\t32\n", "cursors.txt(1): error: \"x\" is not a number from 1 to 4096"},
        {"\ncursor\ta\tan_image_name_that_is_far_too_long.png\t32\t32\n",
         "cursors.txt(2): error: the image name must have 1 to 31 bytes"},
    };
    for (const auto& c : cases) {
        try {
            tools::cursors_from_text(c.text, "cursors.txt");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CursorCommands, WritesTheRecordFile)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "cursors.txt", "cursor\tArrow\tarrow.png\t32\t32\nmode\t1\t0\t0\t4\t100\n");
    const std::string source = (folder / "cursors.txt").string(), target = (folder / "mainCursor.dat").string();
    std::ostringstream errors;
    std::vector<std::string_view> args{source, target};
    ASSERT_EQ(tools::write_cursors_command(args, errors), 0) << errors.str();
    const auto entries = app::parse_cursor_table(test::read_file_bytes(folder / "mainCursor.dat"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].image_name, "arrow.png");

    EXPECT_EQ(tools::write_cursors_command({}, errors), 2);
    errors.str("");
    std::vector<std::string_view> missing{"/nonexistent/cursors.txt", target};
    EXPECT_EQ(tools::write_cursors_command(missing, errors), 1);
    EXPECT_EQ(errors.str(), "/nonexistent/cursors.txt: error: cannot be opened\n");
}

} // namespace
