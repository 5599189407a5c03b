// The camp in the sample's town, played from the title (suite camp_town): the prologue's hill
// road leads into the town, whose square opens the camp, the barn and the shop; the suite's
// script reads the game record back after each visit.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/saved_bindings.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "e2e/town_visits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using namespace orvane;

namespace {

using e2e::tap;

// The title's "はじめから" (Down and Return), the prologue's four pages, the choice's first answer
// (the hill) and the hill's page, each left by Return; the town's square is up by tick 560.
std::string to_the_town()
{
    std::string recording = "5 move 100 100\n" + tap(70, "Down") +
                            tap(80, "Return");
    for (int tick : {160, 220, 280, 380, 440, 500})
        recording += tap(tick, "Return");
    return recording;
}

// The camp: Return opens the belongings (on the sort row), Down twice reaches the sword, Return
// opens its actions, a screenshot shows them and Return puts the sword on the member shown.
std::string camp_keys(int opened)
{
    return tap(opened + 30, "Return") + tap(opened + 40, "Down") + tap(opened + 46, "Down") +
           tap(opened + 52, "Return") + tap(opened + 60, "PrintScreen") + tap(opened + 70, "Return");
}

// The barn: Down twice and Return open the youriki list, Return the cave rat's rank menu, Return
// raises rank 1 and Return dismisses the growth report; once the report's input hold is over,
// Escape closes the list, Up twice reaches the build-up, Return opens its list, Down reaches the
// moss crawler, Return opens its choices (a screenshot), Return buys one level and Return
// dismisses the report.
std::string barn_growth_keys(int opened)
{
    return tap(opened + 30, "Down") + tap(opened + 36, "Down") + tap(opened + 42, "Return") +
           tap(opened + 50, "Return") + tap(opened + 64, "Return") + tap(opened + 80, "Return") +
           tap(opened + 110, "Escape") + tap(opened + 120, "Up") + tap(opened + 126, "Up") +
           tap(opened + 132, "Return") + tap(opened + 140, "Down") + tap(opened + 146, "Return") +
           tap(opened + 154, "PrintScreen") + tap(opened + 162, "Return") + tap(opened + 182, "Return");
}

// The camp's settings: Down twice and Return open the settings menu, Down and Return the battle
// options, whose first row, always fast, Return switches on; Escape closes them, Up and Return
// open the key configuration and Return the keyboard's command list. Down and Return open the
// second command's slots (turning in place), Down reaches the first slot's clear row and Return
// clears it; three Downs reach the walk down, Return opens its slot, Return waits for a key and S
// (the scene's skip key, which the town's page beneath must not take) becomes it; a screenshot
// shows the list, and Escape twice closes it and the key configuration.
std::string settings_keys(int opened)
{
    return tap(opened + 30, "Down") + tap(opened + 36, "Down") + tap(opened + 42, "Return") +
           tap(opened + 50, "Down") + tap(opened + 56, "Return") + tap(opened + 64, "Return") +
           tap(opened + 74, "Escape") + tap(opened + 84, "Up") + tap(opened + 90, "Return") +
           tap(opened + 96, "Return") + tap(opened + 102, "Down") + tap(opened + 108, "Return") +
           tap(opened + 114, "Down") + tap(opened + 120, "Return") + tap(opened + 126, "Down") +
           tap(opened + 132, "Down") + tap(opened + 138, "Down") + tap(opened + 144, "Return") +
           tap(opened + 150, "Return") + tap(opened + 170, "S") + tap(opened + 180, "PrintScreen") +
           tap(opened + 190, "Escape") + tap(opened + 200, "Escape");
}

// The shop: Return opens the goods (on the herb), Return its quantity menu (on one) and Return
// buys one.
std::string shop_keys(int opened)
{
    return tap(opened + 30, "Return") + tap(opened + 40, "Return") + tap(opened + 60, "Return");
}

std::string camp_town_recording()
{
    std::string recording = to_the_town() + tap(554, "PrintScreen");
    int square = e2e::add_town_visit(recording, 560, 1, camp_keys, 80);
    square = e2e::add_town_visit(recording, square, 7, barn_growth_keys, 212);
    square = e2e::add_town_visit(recording, square, 2, shop_keys, 70);
    square = e2e::add_town_visit(recording, square, 1, settings_keys, 210);
    // The square's first answer leaves the town.
    return e2e::town_ticks(square) + recording + tap(square, "Return");
}

TEST(CampTown, TheTownsSquareOpensTheCampTheBarnAndTheShopAndEachVisitChangesTheGameRecord)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_suite(install, "camp_town", camp_town_recording(), std::chrono::seconds(180));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // Always fast is on, and turning in place (group 3) kept its pad button and lost its key.
    EXPECT_EQ(install.main_setting("BtlSkipEnable"), 1u);
    EXPECT_EQ(e2e::saved_binding(install, 3, 0), std::optional<std::uint32_t>(3 << 8));
    // The first direction keys: left, up, right as before, down now S (0x1F).
    EXPECT_EQ(e2e::saved_binding(install, -1, 0), std::optional<std::uint32_t>(0x1FCDC8CB));
    // The belongings save each action at once (the prologue's save point holds on in the town): the
    // one automatic save has the sword (flags bit 0) worn by member 10 beside the three herbs.
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 1u) << e2e::joined(run.log_lines);
    EXPECT_EQ(e2e::dump_document(e2e::record_member(saves[0], "items"), saves[0].parent_path()),
              "[{\"slots\":[{\"id\":33554433,\"flags\":16,\"count\":3,\"level\":0,\"rot\":0,\"appends\":[0,0]},"
              "{\"id\":50331649,\"flags\":17,\"count\":10,\"level\":0,\"rot\":0,\"appends\":[0,0]}],\"limit\":15}]\n");
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"camp_town_square", "camp_town_belongings", "camp_town_buildup",
                                     "camp_town_keys"});
    install.keep_output_of_failure();
}

} // namespace
