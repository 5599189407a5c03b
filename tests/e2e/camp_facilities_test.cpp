// The sample town's facilities (suite camp_facilities): the refinery, the storage, the deliveries
// and the barn, visited from the town's square; the suite's script reads the game record back
// after each visit.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "e2e/town_visits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace orvane;

namespace {

using e2e::tap;

// The refinery: Return opens the bag's list (on its sort row), Down twice reaches the sword,
// Return opens its step menu, whose one step (the most the money pays, two levels) a screenshot
// shows with the price, Return refines and a screenshot catches the flash over the list.
std::string refinery_keys(int opened)
{
    return tap(opened + 30, "Return") + tap(opened + 40, "Down") + tap(opened + 46, "Down") +
           tap(opened + 52, "Return") + tap(opened + 62, "PrintScreen") + tap(opened + 70, "Return") +
           tap(opened + 74, "PrintScreen");
}

// The storage: Return opens the bag's list (on its sort row), Down reaches the herbs and Return
// with the left Ctrl key held entrusts the stack; Escape closes the list, Down and Return open the
// storage's list, Down reaches the herbs and Return withdraws one.
std::string storage_keys(int opened)
{
    return tap(opened + 30, "Return") + tap(opened + 40, "Down") + std::to_string(opened + 48) +
           " key Left Ctrl down\n" + tap(opened + 52, "Return") + std::to_string(opened + 58) + " key Left Ctrl up\n" +
           tap(opened + 70, "Escape") + tap(opened + 80, "Down") + tap(opened + 86, "Return") +
           tap(opened + 96, "Down") + tap(opened + 102, "Return");
}

// The deliveries: Return opens their list, Down reaches the store-all row, Return asks, Return
// answers yes and Return closes the notice.
std::string delivery_keys(int opened)
{
    return tap(opened + 30, "Return") + tap(opened + 40, "Down") + tap(opened + 46, "Return") +
           tap(opened + 74, "Return") + tap(opened + 104, "Return");
}

// The barn: Down and Return open the youkon list on the cave rat, whose panel a screenshot shows.
std::string barn_keys(int opened)
{
    return tap(opened + 30, "Down") + tap(opened + 40, "Return") + tap(opened + 60, "PrintScreen");
}

std::string camp_facilities_recording()
{
    std::string recording;
    int square = e2e::add_town_visit(recording, 60, 4, refinery_keys, 120);
    square = e2e::add_town_visit(recording, square, 5, storage_keys, 120);
    square = e2e::add_town_visit(recording, square, 6, delivery_keys, 134);
    square = e2e::add_town_visit(recording, square, 7, barn_keys, 70);
    return e2e::town_ticks(square) + recording + tap(square, "Return");
}

TEST(CampFacilities, TheTownsRefineryStorageDeliveriesAndBarnEachChangeTheGameRecord)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_suite(install, "camp_facilities", camp_facilities_recording(), std::chrono::seconds(120));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"camp_facilities_refine", "camp_facilities_refine_flash",
                                     "camp_facilities_youkon"});
    install.keep_output_of_failure();
}

} // namespace
