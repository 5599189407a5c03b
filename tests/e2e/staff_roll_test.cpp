// The sample scene's ending staff roll on one install, twice: on the fresh store Escape, the
// right button and Ctrl do nothing and the roll runs whole; the second run's Escape skips it
// into the closing fade. Its last frame stays as the scene's background under the title.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

// The title's "はじめから", the scene's pages, the first answer of its choice and the town's first
// answer, back to the hill (the roll begins near tick 701, after the last page's Return); Escape, the right button and Ctrl in the roll, a
// shot of it; a shot of the background it left, while the suite keeps it shown (three seconds
// from the roll's end near tick 1181, after which the scene's end is logged).
constexpr int escape_tick = 760;
// The latest frame a skipped roll ends at: four seconds of closing fade after Escape.
constexpr int skipped_end = escape_tick + 4 * 60 + 2;
constexpr char staff_roll_recording[] = "ticks 1400\n"
                                        "5 move 100 100\n"
                                        "70 key Down down\n71 key Down up\n"
                                        "80 key Return down\n81 key Return up\n"
                                        "160 key Return down\n161 key Return up\n"
                                        "220 key Return down\n221 key Return up\n"
                                        "280 key Return down\n281 key Return up\n"
                                        "380 key Return down\n381 key Return up\n"
                                        "440 key Return down\n441 key Return up\n"
                                        "500 key Return down\n501 key Return up\n"
                                        "560 key Return down\n561 key Return up\n"
                                        "620 key Return down\n621 key Return up\n"
                                        "680 key Return down\n681 key Return up\n"
                                        "760 key Escape down\n761 key Escape up\n"
                                        "780 button right down\n782 button right up\n"
                                        "800 key Left Ctrl down\n840 key Left Ctrl up\n"
                                        "860 key PrintScreen down\n861 key PrintScreen up\n"
                                        "1260 key PrintScreen down\n1261 key PrintScreen up\n";

int frame_of(const std::vector<std::string>& lines, std::string_view start)
{
    const auto found = e2e::lines_starting(lines, start);
    if (found.size() != 1)
        return -1;
    std::istringstream words(found[0].substr(start.size()));
    int frame = -1;
    words >> frame;
    return frame;
}

// Share of the pixels in the rows [top, bottom) brighter than a dark grey.
double bright_share(const tools::rgba_image_t& shot, int top, int bottom)
{
    int bright = 0, all = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = 0; x < shot.width; x += 2, ++all) {
            const std::uint32_t rgba = shot.pixel(x, y);
            bright += ((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF) > 3 * 0x30;
        }
    return all ? double(bright) / all : 0;
}

TEST(StaffRoll, TheFirstRollRunsWholeTheNextIsSkippedAndItsLastFrameStaysAsTheBackground)
{
    e2e::sample_install_t install;
    const auto first = e2e::run_suite(install, "staffroll", staff_roll_recording);
    e2e::expect_normal_run(install, first);
    const int began = frame_of(first.log_lines, "staffroll: began at frame ");
    const int ended = frame_of(first.log_lines, "staffroll: ended at frame ");
    ASSERT_GT(began, 0) << e2e::joined(first.log_lines);
    EXPECT_TRUE(e2e::has_line_starting(first.log_lines, "prologue: staff roll true"));
    // Four seconds of roll and four of fade, whatever was pressed.
    EXPECT_GE(ended - began, 8 * 60 - 2) << ended - began << "\n" << e2e::joined(first.log_lines);
    EXPECT_LE(ended - began, 8 * 60 + 10);
    EXPECT_EQ(e2e::lines_starting(first.log_lines, "staffroll: layer "),
              std::vector<std::string>{"staffroll: layer BG"});
    EXPECT_EQ(install.main_setting("StaffSkip"), 1u);
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 2u);
    try {
        // The roll: light text on black; then the background it left, black where the dawn was.
        const auto roll = e2e::read_screenshot(shots[0]);
        const double text = bright_share(roll, 0, 720);
        EXPECT_GT(text, 0.001);
        EXPECT_LT(text, 0.2);
        EXPECT_LT(bright_share(e2e::read_screenshot(shots[1]), 0, 400), 0.001);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_TRUE(e2e::has_line_starting(first.log_lines, "prologue: ended"));

    // The skipped roll is told by its frames alone, so it plays in the least window and only
    // until the latest frame its end may come at.
    e2e::use_least_window(install);
    const auto second = e2e::run_suite(install, "staffroll", e2e::first_part(staff_roll_recording, skipped_end + 10));
    e2e::expect_normal_run(install, second);
    const int began_again = frame_of(second.log_lines, "staffroll: began at frame ");
    ASSERT_GT(began_again, 0) << e2e::joined(second.log_lines);
    ASSERT_LT(began_again, escape_tick);
    // Escape starts the closing fade at once (and Ctrl hurries it).
    const int ended_again = frame_of(second.log_lines, "staffroll: ended at frame ");
    EXPECT_GT(ended_again, escape_tick) << e2e::joined(second.log_lines);
    EXPECT_LE(ended_again, skipped_end) << e2e::joined(second.log_lines);
    install.keep_output_of_failure();
}

// Under the sanitizers the road into the roll and its first seconds.
INSTANTIATE_TEST_SUITE_P(StaffRoll, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"staffroll", staff_roll_recording, 900}),
                         e2e::road_name);

} // namespace
