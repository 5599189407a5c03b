// The camp's youkon menus in the real program on the sample game (script camp_youkon).
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

using e2e::tap;

// The barn over two pages. The first: Down at 30 and Return at 40 open the youkon list on the
// cave rat, whose status and youkon balloons a screenshot at 60 shows; Return at 70 opens the
// rat's sub-menu, Down at 80 reaches the release row, whose preview (the pool's gain, the rat's
// youkon going) a screenshot at 90 shows; Return at 100 asks, Y at 110 answers yes, Return at
// 130 dismisses the report of what the rat lost and a screenshot at 150 shows the release row
// grey; Escape at 160 closes the sub-menu and a screenshot at 180 shows the list built again with
// both totals at 0; Escape at 190 and 200 closes the list and the camp, and Return at 220 and 240
// leaves the page. The second: Down at 300 and Return at 310, 320 and 330 open the list, the
// sub-menu and the rat's distribution; Return at 340 and 350 raise the first slot twice, Down at
// 360 and Return at 370 the second once, and a screenshot at 380 shows the plan; Down at 390 and
// 400 reach the confirm row, Return at 410 asks, Y at 420 answers yes, a screenshot at 424 shows
// the flash and one at 460 the report; Return at 470 dismisses it, Escape at 490, 500 and 510
// closes the sub-menu, the list and the camp, and Return at 530 and 550 leaves the page.
const std::vector<std::string_view> youkon_goldens = {"camp_youkon_list",       "camp_youkon_release",
                                                      "camp_youkon_released",   "camp_youkon_list_after",
                                                      "camp_youkon_plan",       "camp_youkon_flash",
                                                      "camp_youkon_report"};

std::string youkon_recording()
{
    return e2e::until_the_script_quits(1100) + tap(30, "Down") + tap(40, "Return") + tap(60, "PrintScreen") +
           tap(70, "Return") + tap(80, "Down") + tap(90, "PrintScreen") + tap(100, "Return") + tap(110, "Y") +
           tap(130, "Return") + tap(150, "PrintScreen") + tap(160, "Escape") + tap(180, "PrintScreen") +
           tap(190, "Escape") + tap(200, "Escape") + tap(220, "Return") + tap(240, "Return") + tap(300, "Down") +
           tap(310, "Return") + tap(320, "Return") + tap(330, "Return") + tap(340, "Return") + tap(350, "Return") +
           tap(360, "Down") + tap(370, "Return") + tap(380, "PrintScreen") + tap(390, "Down") + tap(400, "Down") +
           tap(410, "Return") + tap(420, "Y") + tap(424, "PrintScreen") + tap(460, "PrintScreen") +
           tap(470, "Return") + tap(490, "Escape") + tap(500, "Escape") + tap(510, "Escape") + tap(530, "Return") +
           tap(550, "Return");
}

TEST(CampYoukon, TheBarnReleasesACompanionsYoukonUpToThePoolsCapThenDistributesSomeForMoney)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(install, "camp_youkon", youkon_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(), youkon_goldens);
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(CampYoukon, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_youkon", youkon_recording(), e2e::whole_recording}),
                         e2e::road_name);

} // namespace
