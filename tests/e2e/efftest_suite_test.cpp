// The effect test scene opened by a test script: the figure walked with recorded keys into the
// walls and round the field's outward corner, pictured, and the test ended by a still right
// click or by Escape, after which the script goes on with the result set.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace orvane;

namespace {

std::string efftest_recording(const char* name)
{
    return test::read_file_bytes(std::filesystem::path(ORVANE_E2E_RECORDINGS) / name);
}

bool logged(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(EffTestSuite, TheFigureWalksRoundTheCornerAndAStillRightClickEndsTheTest)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(
        install, "efftest", e2e::with_pointer_scaled(efftest_recording("efftest_walk.txt"), int(e2e::small_window.width)));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    EXPECT_TRUE(logged(run.log_lines, "efftest: begun"));
    EXPECT_TRUE(logged(run.log_lines, "efftest: ended"));
    e2e::expect_shots_match_goldens(install.screenshots(), {"efftest_right_wall", "efftest_round_the_corner"});
    install.keep_output_of_failure();
}

TEST(EffTestSuite, EscapeEndsTheTestAtOnce)
{
    e2e::sample_install_t install;
    const auto run =
        e2e::run_suite(install, "efftest", e2e::until_the_script_quits(300) + "60 key Escape down\n62 key Escape up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    EXPECT_TRUE(logged(run.log_lines, "efftest: ended"));
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(EffTestSuite, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"efftest", efftest_recording("efftest_walk.txt"), 800}),
                         e2e::road_name);

} // namespace
