// The sample town's facilities (suite camp_facilities): the refinery, the storage, the deliveries
// and the barn, visited from the town's square in a 960 x 540 window, whose lists, help
// balloons and panels are the standard size's scaled; the suite's script reads the game record
// back after each visit.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "e2e/town_visits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace orvane;

namespace {

using e2e::tap;

using step = e2e::key_step_t;

// The refinery: Return opens the bag's list (on its sort row), Down twice reaches the sword,
// Return opens its step menu, whose one step (the most the money pays, two levels) a screenshot
// shows with the price, Return refines and a screenshot catches the flash over the list.
const e2e::key_steps_t refinery_keys = {{30, "Return"}, {10, "Down"}, {6, "Down"}, {6, "Return"},
                                        {10, "PrintScreen"}, {8, "Return"}, {4, "PrintScreen"}};

// The storage: Return opens the bag's list (on its sort row), Down reaches the herbs and Return
// with the left Ctrl key held entrusts the stack; Escape closes the list, Down and Return open the
// storage's list, Down reaches the herbs and Return withdraws one.
const e2e::key_steps_t storage_keys = {{30, "Return"},
                                       {10, "Down"},
                                       {8, "Left Ctrl", step::action_t::press},
                                       {4, "Return"},
                                       {6, "Left Ctrl", step::action_t::release},
                                       {12, "Escape"},
                                       {10, "Down"},
                                       {6, "Return"},
                                       {10, "Down"},
                                       {6, "Return"}};

// The deliveries: Return opens their list, Down reaches the store-all row, Return asks, Return
// answers yes and Return closes the notice.
const e2e::key_steps_t delivery_keys = {{30, "Return"}, {10, "Down"}, {6, "Return"}, {28, "Return"}, {30, "Return"}};

// The barn: Down and Return open the youkon list on the cave rat, whose panel a screenshot shows.
const e2e::key_steps_t youkon_panel_keys = {{30, "Down"}, {10, "Return"}, {20, "PrintScreen"}};

std::string camp_facilities_recording()
{
    std::string recording;
    int square = e2e::add_town_visit(recording, 60, 4, refinery_keys, 46);
    square = e2e::add_town_visit(recording, square, 5, storage_keys, 18);
    square = e2e::add_town_visit(recording, square, 6, delivery_keys, 30);
    square = e2e::add_town_visit(recording, square, 7, youkon_panel_keys, 10);
    return e2e::town_ticks(square) + recording + tap(square, "Return");
}

TEST(CampFacilities, TheTownsRefineryStorageDeliveriesAndBarnEachChangeTheGameRecord)
{
    e2e::sample_install_t install;
    install.set_main_setting("ScreenWidth", 960);
    install.set_main_setting("ScreenHeight", 540);
    const auto run = e2e::run_suite(install, "camp_facilities", camp_facilities_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"camp_facilities_refine_960x540", "camp_facilities_refine_flash_960x540",
                                     "camp_facilities_youkon_960x540"});
    install.keep_output_of_failure();
}

// Under the sanitizers the walk into the town and the refinery's visit.
INSTANTIATE_TEST_SUITE_P(CampFacilities, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_facilities", camp_facilities_recording(), 400}),
                         e2e::road_name);

} // namespace
