// The camp in the sample's town, played from the title (suite camp_town): the prologue's hill
// road leads into the town, whose square opens the camp, the barn and the shop; the suite's
// script reads the game record back after each visit. A second run on the same settings and
// saves, in a letterboxed window, looks at what the first left.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/saved_bindings.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "e2e/town_visits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using e2e::tap;
using step = e2e::key_step_t;

// The title's "はじめから" (Down and Return), the prologue's four pages, the choice's first answer
// (the hill) and the hill's page, each left by Return; the town's square is up by tick 560, and a
// screenshot shows it.
std::string to_the_town()
{
    std::string recording = "5 move 100 100\n";
    e2e::add_key_steps(recording, 0,
                       {{70, "Down"}, {10, "Return"}, {80, "Return"}, {60, "Return"}, {60, "Return"}, {100, "Return"},
                        {60, "Return"}, {60, "Return"}, {54, "PrintScreen"}});
    return recording;
}
constexpr int square_up = 560;

// The camp: Return opens the belongings (on the sort row), Down twice reaches the sword, Return
// opens its actions, a screenshot shows them and Return puts the sword on the member shown.
const e2e::key_steps_t equip_keys = {{30, "Return"}, {10, "Down"},  {6, "Down"},
                                     {6, "Return"},  {8, "PrintScreen"}, {10, "Return"}};

// The barn: Down twice and Return open the youriki list, Return the cave rat's rank menu, Return
// raises rank 1 and Return dismisses the growth report; once the report's input hold is over,
// Escape closes the list, Up twice reaches the build-up, Return opens its list, Down reaches the
// moss crawler, Return opens its choices (a screenshot), Return buys one level and Return
// dismisses the report. Escape closes the list, Down and Return open the youkon list on the
// cave rat, Return its sub-menu, Down reaches the release, Return asks, Y answers yes and Return
// dismisses the report; Up and Return open the distribution, Return twice raises the first slot
// by ten, Down and Return the second by five, Down twice reaches the confirm row, Return asks, Y
// answers yes and Return dismisses the report. Escape twice closes the sub-menu and the list,
// Down twice reaches the records, Return opens them and Return the companions' list (a
// screenshot); Escape closes it, Down and Return open the races' list and Escape closes it.
const e2e::key_steps_t barn_growth_keys = {
    {30, "Down"},   {6, "Down"},   {6, "Return"},  {8, "Return"},  {14, "Return"}, {16, "Return"}, {30, "Escape"},
    {10, "Up"},     {6, "Up"},     {6, "Return"},  {8, "Down"},    {6, "Return"},  {8, "PrintScreen"},
    {8, "Return"},  {20, "Return"}, {30, "Escape"}, {10, "Down"},  {6, "Return"},  {10, "Return"}, {10, "Down"},
    {10, "Return"}, {10, "Y"},     {20, "Return"}, {30, "Up"},     {6, "Return"},  {10, "Return"}, {10, "Return"},
    {10, "Down"},   {10, "Return"}, {10, "Down"},  {10, "Down"},   {10, "Return"}, {10, "Y"},      {50, "Return"},
    {20, "Escape"}, {10, "Escape"}, {10, "Down"},  {6, "Down"},    {6, "Return"},  {10, "Return"}, {10, "PrintScreen"},
    {10, "Escape"}, {10, "Down"},  {6, "Return"},  {30, "Escape"}};

// The shop: Return opens the goods (on the herb) beside the command menu, with the shop's help
// balloon below (a screenshot), Return its quantity menu (on one) and Return buys one.
const e2e::key_steps_t herb_purchase_keys = {{30, "Return"}, {10, "PrintScreen"}, {10, "Return"}, {20, "Return"}};

// The camp's settings: a screenshot shows the camp's first screen, Down twice and Return open
// the settings menu, Down and Return the battle
// options, whose first row, always fast, Return switches on; six Downs reach the automatic
// sorting, which Return chooses, and a screenshot shows the options. Escape closes them, Up and
// Return open the key configuration and Return the keyboard's command list. Down and Return open
// the second command's slots (turning in place), Down reaches the first slot's clear row and
// Return clears it; three Downs reach the walk down, Return opens its slot, Return waits for a
// key and S (the scene's skip key, which the town's page beneath must not take) becomes it; a
// screenshot shows the list, and Escape twice closes it and the key configuration.
const e2e::key_steps_t settings_keys = {
    {20, "PrintScreen"}, {10, "Down"}, {6, "Down"},    {6, "Return"}, {8, "Down"},   {6, "Return"}, {8, "Return"},
    {6, "Down"},    {6, "Down"},    {6, "Down"},   {6, "Down"},   {6, "Down"},   {6, "Down"},
    {6, "Return"},  {10, "PrintScreen"}, {10, "Escape"}, {10, "Up"}, {6, "Return"}, {6, "Return"},
    {6, "Down"},    {6, "Return"},  {6, "Down"},   {6, "Return"}, {6, "Down"},   {6, "Down"},
    {6, "Down"},    {6, "Return"},  {6, "Return"}, {20, "S"},     {10, "PrintScreen"}, {10, "Escape"},
    {10, "Escape"}};

// The camp once more, the belongings now sorting themselves on opening: Return with the left
// Shift key held opens them with the sort row and the list as it is (the herbs, the worn sword,
// the ember edge), which a screenshot shows; Return on the sort row sorts the list (the shown
// member's sword first), which is built again without the sort row. Return opens the sword's
// actions and Return takes it off, after which the list is built and sorted again (the herbs, the
// sword, the edge); Down twice reaches the ember edge and Return opens its actions on equipping
// it, whose bonus a screenshot shows previewed on the status panel; Escape closes the actions.
const e2e::key_steps_t unequip_keys = {{26, "Left Shift", step::action_t::press},
                                       {4, "Return"},
                                       {6, "Left Shift", step::action_t::release},
                                       {4, "PrintScreen"},
                                       {10, "Return"},
                                       {10, "Return"},
                                       {14, "Return"},
                                       {10, "Down"},
                                       {6, "Down"},
                                       {6, "Return"},
                                       {10, "PrintScreen"},
                                       {10, "Escape"}};

// Once a facility has closed, a screenshot shows the page it left on the square (the camp runs
// the scene beneath it, the shop holds it).
const e2e::key_steps_t page_shot = {{30, "PrintScreen"}};

std::string camp_town_recording()
{
    std::string recording = to_the_town();
    int square = e2e::add_town_visit(recording, square_up, 1, equip_keys, 10, page_shot);
    square = e2e::add_town_visit(recording, square, 7, barn_growth_keys, 10);
    square = e2e::add_town_visit(recording, square, 2, herb_purchase_keys, 10, page_shot);
    square = e2e::add_town_visit(recording, square, 1, settings_keys, 10);
    square = e2e::add_town_visit(recording, square, 1, unequip_keys, 10);
    // The square's first answer leaves the town.
    return e2e::town_ticks(square) + recording + tap(square, "Return");
}

// The second run's camp visit: a screenshot shows the camp's first screen, Down twice and Return
// open the settings menu, Down and Return the
// battle options, six Downs reach the automatic sorting and a screenshot shows them as the first
// run left them; Escape closes them, Up and Return open the key configuration, Return the
// keyboard's command list, four Downs reach the walk down and a screenshot shows the list; Escape
// twice closes it and the key configuration.
const e2e::key_steps_t restart_keys = {
    {20, "PrintScreen"}, {10, "Down"}, {6, "Down"}, {6, "Return"},      {8, "Down"},   {6, "Return"}, {6, "Down"},   {6, "Down"},
    {6, "Down"},  {6, "Down"}, {6, "Down"},        {6, "Down"},   {10, "PrintScreen"}, {10, "Escape"}, {10, "Up"},
    {6, "Return"}, {6, "Return"}, {6, "Down"},     {6, "Down"},   {6, "Down"},   {6, "Down"},   {10, "PrintScreen"},
    {10, "Escape"}, {10, "Escape"}};

std::string camp_town_restart_recording()
{
    std::string recording = to_the_town();
    const int square = e2e::add_town_visit(recording, square_up, 1, restart_keys, 10);
    return e2e::town_ticks(square) + recording + tap(square, "Return");
}

// The first run's visits, in the small window, then a second run on the same settings store and
// write folder in a 1440 x 1080 window: the options and the keys are as the first run left them,
// and the square and the camp are the first run's pictures scaled into the letterbox. The
// second run, replayed from the same start in the least window, does the same again.
TEST(CampTown, TheTownsSquareOpensTheCampTheBarnAndTheShopAndARestartKeepsTheOptionsAndKeys)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_suite(install, "camp_town", camp_town_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // Always fast is on and the belongings sort themselves, and turning in place (group 3) kept
    // its pad button and lost its key.
    EXPECT_EQ(install.main_setting("BtlSkipEnable"), 1u);
    EXPECT_EQ(install.main_setting("BtlSortMode"), 3u);
    EXPECT_EQ(e2e::saved_binding(install, 3, 0), std::optional<std::uint32_t>(3 << 8));
    // The first direction keys: left, up, right as before, down now S (0x1F).
    EXPECT_EQ(e2e::saved_binding(install, -1, 0), std::optional<std::uint32_t>(0x1FCDC8CB));
    // The belongings save each action at once (the prologue's save point holds on in the town),
    // into a new automatic slot at each visit: the first visit's save has the sword worn by member
    // 10 (the count word of a worn item) after the three herbs, the last visit's the sword taken
    // off and sorted before the four herbs; the ember edge, never worn, last in both.
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    const auto items_of = [](const std::filesystem::path& save) {
        return e2e::dump_document(e2e::record_member(save, "items"), save.parent_path());
    };
    EXPECT_EQ(items_of(saves[0]),
              "[{\"slots\":[{\"id\":33554433,\"flags\":16,\"count\":3,\"level\":0,\"rot\":0,\"appends\":[0,0]},"
              "{\"id\":50331649,\"flags\":17,\"count\":10,\"level\":0,\"rot\":0,\"appends\":[0,0]},"
              "{\"id\":50331650,\"flags\":17,\"count\":0,\"level\":0,\"rot\":0,\"appends\":[0,0]}],\"limit\":15}]\n");
    EXPECT_EQ(items_of(saves[1]),
              "[{\"slots\":[{\"id\":50331649,\"flags\":17,\"count\":0,\"level\":0,\"rot\":0,\"appends\":[0,0]},"
              "{\"id\":33554433,\"flags\":16,\"count\":4,\"level\":0,\"rot\":0,\"appends\":[0,0]},"
              "{\"id\":50331650,\"flags\":17,\"count\":0,\"level\":0,\"rot\":0,\"appends\":[0,0]}],\"limit\":15}]\n");
    auto shots = install.screenshots();
    e2e::expect_shots_match_goldens(shots, {"camp_town_square", "camp_town_belongings", "camp_town_camp_page",
                                            "camp_town_buildup", "camp_town_records", "camp_town_shop",
                                            "camp_town_shop_page", "camp_town_camp",
                                            "camp_town_options", "camp_town_keys", "camp_town_sort_row",
                                            "camp_town_preview"});
    install.keep_output_of_failure();
    // The second run's screenshots would take the first run's names.
    std::filesystem::remove_all(install.write_folder() / "ss");

    install.set_main_setting("ScreenWidth", 1440);
    install.set_main_setting("ScreenHeight", 1080);
    install.add_test_archive("camp_town", "camp_town_restart");
    // The write folder as the first run left it, for the replay of the second run below.
    const std::filesystem::path first_run_left = install.home() / "first_run_left";
    std::filesystem::copy(install.write_folder(), first_run_left, std::filesystem::copy_options::recursive);
    const auto again = e2e::run_replay(install, camp_town_restart_recording());
    e2e::expect_normal_run(install, again);
    e2e::expect_script_passed(e2e::read_script_report(again.log_lines));
    EXPECT_EQ(install.main_setting("BtlSkipEnable"), 1u);
    EXPECT_EQ(e2e::saved_binding(install, -1, 0), std::optional<std::uint32_t>(0x1FCDC8CB));
    shots = install.screenshots();
    ASSERT_EQ(shots.size(), 4u);
    try {
        // Compared in blocks of 2 x 2 cells at twice the usual tolerance, since the text is drawn
        // at the scaled size; the square above its message window, whose text follows the
        // message font's whole pixel sizes.
        e2e::expect_scales_to_golden(e2e::read_screenshot(shots[0]), "camp_town_square", 15, 2, 16);
        e2e::expect_scales_to_golden(e2e::read_screenshot(shots[1]), "camp_town_camp", 22, 2, 16);
        e2e::expect_matches_golden(e2e::read_screenshot(shots[2]), "camp_town_options_1440x1080");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[3]), "camp_town_keys_1440x1080");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();

    // The second run replayed from the same start gives the same log past the machine's
    // description, the same saves and key file (slot 910), and its screenshots at the same
    // moments. Its pictures are the second run's, so it plays in the least window, a 27th of the
    // second run's drawing; the saves' thumbnails, pictures of that window, are left out.
    const auto saves_written = e2e::without_thumbnails(e2e::named_contents(install.saves()));
    std::filesystem::remove_all(install.write_folder());
    std::filesystem::rename(first_run_left, install.write_folder());
    e2e::use_least_window(install);
    const auto replayed = e2e::run_replay(install, camp_town_restart_recording());
    EXPECT_EQ(e2e::past_machine_description(replayed.log_lines), e2e::past_machine_description(again.log_lines));
    EXPECT_TRUE(e2e::without_thumbnails(e2e::named_contents(install.saves())) == saves_written)
        << "the replay's saves differ";
    EXPECT_EQ(install.screenshots().size(), shots.size());
    install.keep_output_of_failure();
}

// Under the sanitizers the walk into the town and the camp's first visit.
INSTANTIATE_TEST_SUITE_P(CampTown, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_town", camp_town_recording(), 850}),
                         e2e::road_name);

} // namespace
