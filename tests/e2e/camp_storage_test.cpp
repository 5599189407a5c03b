// The storage and the deliveries in the camp over the scene (suite camp_storage): four visits,
// each over a page whose script reads the bag, the storage and the deliveries back after it.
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

// The visits' keys, 200 ticks a visit (the last one runs longer): the camp opens at once and its
// first key comes at 30; one herb entrusted; the others with the left Ctrl key held; the buckler
// withdrawn; a salve taken from the deliveries and the rest stored after the question (yes, 28
// ticks after it opened) and its notice (closed 30 ticks later). Escape twice then closes the
// list and the camp, and Return twice leaves the page.
std::string storage_recording()
{
    std::string recording = e2e::until_the_script_quits(1500);
    const auto at = [](int visit, int tick) { return visit * 200 + tick; };
    const auto leave = [&](int visit, int from) {
        return tap(at(visit, from), "Escape") + tap(at(visit, from + 10), "Escape") +
               tap(at(visit, from + 30), "Return") + tap(at(visit, from + 50), "Return");
    };
    recording += tap(at(0, 30), "Return") + tap(at(0, 40), "Down") + tap(at(0, 52), "Return") + leave(0, 70);
    recording += tap(at(1, 30), "Return") + tap(at(1, 40), "Down") + std::to_string(at(1, 48)) +
                 " key Left Ctrl down\n" + tap(at(1, 52), "Return") + std::to_string(at(1, 58)) +
                 " key Left Ctrl up\n" + leave(1, 70);
    recording += tap(at(2, 30), "Down") + tap(at(2, 36), "Return") + tap(at(2, 46), "Down") + tap(at(2, 52), "Return") +
                 leave(2, 70);
    recording += tap(at(3, 30), "Return") + tap(at(3, 40), "Down") + tap(at(3, 46), "Down") + tap(at(3, 52), "Return") +
                 tap(at(3, 64), "Up") + tap(at(3, 72), "Return") + tap(at(3, 100), "Return") + tap(at(3, 130), "Return") +
                 leave(3, 160);
    return recording;
}

// No picture is compared, so the run plays in the least window.
TEST(ScriptSuites, TheStorageTakesAndGivesBackItemsAndTheDeliveriesGoToTheBagOrAllToTheStorage)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = e2e::run_suite(install, "camp_storage", storage_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(CampStorage, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_storage", storage_recording(), e2e::whole_recording}),
                         e2e::road_name);

} // namespace
