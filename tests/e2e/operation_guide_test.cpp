// The operation guide in the running program: the script's guide over the scenario, shown at once
// and hidden with a fade, and the dungeon's help screen that F2 opens on a floor and Return
// closes.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

using namespace orvane;

namespace {

std::string tap(int tick, std::string_view key)
{
    return std::to_string(tick) + " key " + std::string(key) + " down\n" + std::to_string(tick + 2) + " key " +
           std::string(key) + " up\n";
}

// The guide's frame runs along the table's top edge, y = 110 at 1280 x 720, from x = 72 to 1208,
// and in a window of another width in proportion: the brightness (the least of the three
// channels) of its middle part, averaged.
int frame_line_brightness(const tools::rgba_image_t& image)
{
    const int width = int(e2e::standard_window.width);
    const int frame_y = 110 * image.width / width;
    long sum = 0;
    int count = 0;
    for (int x = 300; x < 980; x += 10, ++count) {
        const std::uint32_t rgba = image.pixel(x * image.width / width, frame_y);
        sum += std::min({int(rgba >> 24), int(rgba >> 16 & 0xFF), int(rgba >> 8 & 0xFF)});
    }
    return int(sum / count);
}

// The suite shows the guide at its first frame, hides it with a fade of half a second at frame
// 61 and ends at frame 151: shown at frame 30, half faded at 76, gone at 120.
const std::string guide_recording =
    e2e::until_the_script_quits(500) + tap(30, "PrintScreen") + tap(76, "PrintScreen") + tap(120, "PrintScreen");

TEST(ScriptSuites, TheScriptShowsTheOperationGuideAtOnceAndHidesItWithAFade)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(install, "guide", guide_recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        const auto shown = e2e::read_screenshot(shots[0]);
        EXPECT_GT(frame_line_brightness(shown), 230);
        e2e::expect_matches_golden(shown, "script_operation_guide");
        const int fading = frame_line_brightness(e2e::read_screenshot(shots[1]));
        EXPECT_GT(fading, 60);
        EXPECT_LT(fading, 200);
        EXPECT_LT(frame_line_brightness(e2e::read_screenshot(shots[2])), 20);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// F2 on the sample dungeon's first floor opens the guide over the floor; Return closes it and
// the floor runs on.
const std::string guide_floor_recording =
    "ticks 800\n" + tap(600, "F2") + tap(640, "PrintScreen") + tap(700, "Return") + tap(760, "PrintScreen");

TEST(ScriptSuites, F2OnAFloorShowsTheOperationGuideAndReturnClosesIt)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(install, "guide_floor", guide_floor_recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 2u);
    try {
        const auto open = e2e::read_screenshot(shots[0]);
        EXPECT_GT(frame_line_brightness(open), 230);
        e2e::expect_matches_golden(open, "floor_operation_guide");
        EXPECT_LT(frame_line_brightness(e2e::read_screenshot(shots[1])), 200) << "closed";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(GuideSuites, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"guide", guide_recording, 500},
                                         e2e::sanitized_road_t{"guide_floor", guide_floor_recording, 720}),
                         e2e::road_name);

} // namespace
