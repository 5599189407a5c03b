// The camp's youkon menus in the real program on the sample game (script camp_youkon).
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace orvane;

namespace {

using e2e::tap;

// The barn over a page: Down at 30 and Return at 40 open the youkon list on the cave rat, whose
// status and youkon balloons a screenshot at 60 shows; Return at 70 opens the rat's sub-menu,
// Down at 80 reaches the release row, whose preview (the pool's gain, the rat's youkon going)
// a screenshot at 90 shows; Return at 100 asks, Y at 110 answers yes, Return at 130 dismisses
// the report of what the rat lost and a screenshot at 150 shows the release row grey; Escape at
// 160 closes the sub-menu and a screenshot at 180 shows the list built again with both totals
// at 0; Escape at 190 and 200 closes the list and the camp, and Return at 220 and 240 leaves the
// page.
TEST(CampYoukon, TheYoukonListReleasesACompanionsYoukonIntoThePoolUpToItsCap)
{
    const std::string recording = std::string(e2e::until_the_script_quits) + tap(30, "Down") + tap(40, "Return") +
                                  tap(60, "PrintScreen") + tap(70, "Return") + tap(80, "Down") +
                                  tap(90, "PrintScreen") + tap(100, "Return") + tap(110, "Y") + tap(130, "Return") +
                                  tap(150, "PrintScreen") + tap(160, "Escape") + tap(180, "PrintScreen") +
                                  tap(190, "Escape") + tap(200, "Escape") + tap(220, "Return") + tap(240, "Return");
    e2e::sample_install_t install;
    const auto run = e2e::run_suite(install, "camp_youkon", recording, std::chrono::seconds(60));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 4u);
    try {
        e2e::expect_matches_golden(e2e::read_screenshot(shots[0]), "camp_youkon_list");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[1]), "camp_youkon_release");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[2]), "camp_youkon_released");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[3]), "camp_youkon_list_after");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

} // namespace
