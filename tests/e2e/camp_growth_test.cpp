// Companions' youriki rank and build-up in the barn on the sample game (script camp_growth).
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace orvane;

namespace {

using e2e::tap;

// The first visit: Down at 30 and 36 and Return at 42 open the youriki list, Return at 50 the
// cave rat's rank menu (a screenshot at 56), Return at 64 raises rank 1, Return at 80 dismisses
// the growth report, Escape at 110 (once the report's input hold is over) and 120 close the list
// and the barn, and Return at 140 and 160 leave the page. The second: Return at 200 opens the
// build-up list, Down at 208 and Return at 214 the moss crawler's choice menu (a screenshot at
// 222), Return at 230 buys one level, Return at 250 dismisses the report, Escape at 280 and 290
// close the list and the barn, and Return at 310 and 330 leave the page.
std::string growth_recording()
{
    return e2e::until_the_script_quits(700) + tap(30, "Down") + tap(36, "Down") + tap(42, "Return") +
           tap(50, "Return") + tap(56, "PrintScreen") + tap(64, "Return") + tap(80, "Return") + tap(110, "Escape") +
           tap(120, "Escape") + tap(140, "Return") + tap(160, "Return") + tap(200, "Return") + tap(208, "Down") +
           tap(214, "Return") + tap(222, "PrintScreen") + tap(230, "Return") + tap(250, "Return") +
           tap(280, "Escape") + tap(290, "Escape") + tap(310, "Return") + tap(330, "Return");
}

TEST(CampGrowth, ACompanionRisesInYourikiRankAndAnotherIsBuiltUpInTheBarn)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(install, "camp_growth", growth_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_youriki_ranks", "camp_buildup_choices"});
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(CampGrowth, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_growth", growth_recording(), e2e::whole_recording}),
                         e2e::road_name);

} // namespace
