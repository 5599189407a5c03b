// Test scripts running inside the real program on the sample game: each suite is packed into a
// test archive that replaces the entry script, reports one log line per check and quits.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/saved_bindings.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

using e2e::run_suite;
using e2e::tap;
using e2e::until_the_script_quits;

// The suite's recording with Return tapped every half second of the first minute: a notice
// that waits for the player is dismissed.
std::string tapping_return()
{
    std::string recording = until_the_script_quits(300);
    for (int tick = 30; tick < 3600; tick += 30)
        recording += std::to_string(tick) + " key Return down\n" + std::to_string(tick + 2) + " key Return up\n";
    return recording;
}

// A suite runs to its end, on the recorded input given, with every check passed.
void expect_suite_passes(std::string_view suite, std::string_view recording)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, suite, recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();
}

TEST(ScriptSuites, FramesRecordedClockAndVariables)
{
    expect_suite_passes("frames", until_the_script_quits(300));
}

// The ticks the suite "input" expects.
const std::string input_recording = e2e::until_the_script_quits(300) +
                                    "10 key Return down\n"
                                    "11 key Return up\n"
                                    "20 key Left Alt down\n"
                                    "21 key Return down\n"
                                    "22 key Return up\n"
                                    "23 key Left Alt up\n"
                                    "40 key Left Alt down\n"
                                    "41 key Return down\n"
                                    "42 key Return up\n"
                                    "43 key Left Alt up\n";

TEST(ScriptSuites, RecordedKeysReachTheScriptInTheFrameAfterTheirTick)
{
    expect_suite_passes("input", input_recording);
}

// A pixel of a screenshot against a colour (0xRRGGBB), each channel within a small tolerance.
void expect_colour(const tools::rgba_image_t& image, int x, int y, std::uint32_t rgb, const char* what)
{
    const std::uint32_t seen = image.pixel(x, y) >> 8;
    for (const int shift : {16, 8, 0})
        EXPECT_NEAR(int(seen >> shift & 0xFF), int(rgb >> shift & 0xFF), 8)
            << what << " at (" << x << ", " << y << "): " << std::hex << seen;
}

const std::string pages_recording = e2e::until_the_script_quits(1000) +
                                    "80 key PrintScreen down\n"
                                    "81 key PrintScreen up\n"
                                    "84 key Left Shift down\n"
                                    "85 key PrintScreen down\n"
                                    "86 key PrintScreen up\n"
                                    "87 key Left Shift up\n"
                                    "90 key Return down\n"
                                    "91 key Return up\n"
                                    "140 key PrintScreen down\n"
                                    "141 key PrintScreen up\n"
                                    "150 key Return down\n"
                                    "151 key Return up\n"
                                    "181 key PrintScreen down\n"
                                    "182 key PrintScreen up\n"
                                    "440 wheel 1\n"
                                    "460 key PrintScreen down\n"
                                    "461 key PrintScreen up\n"
                                    "470 key Escape down\n"
                                    "471 key Escape up\n"
                                    "500 key Return down\n"
                                    "501 key Return up\n";

TEST(ScriptSuites, ScenePagesWaitForRecordedKeysAndAutoModeLeavesThemByItself)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "pages", pages_recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // The first line's voice: its name in the backlog's record, and its speaker counted as heard.
    EXPECT_NE(std::find(run.log_lines.begin(), run.log_lines.end(), " voice : La0001"), run.log_lines.end());
    EXPECT_EQ(install.voice_setting("LADIES"), 100u);
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 4u);
    try {
        // The coats: blue on the left-facing character at position 4, red on the other one, at
        // position 5 and then at position 2 (scale 1, in front of the first).
        const auto standing = e2e::read_screenshot(shots[0]);
        expect_colour(standing, 320, 404, 0x3050C0, "the first character's coat");
        expect_colour(standing, 960, 404, 0xC04030, "the second character's coat");
        e2e::expect_matches_golden(standing, "scenario_stands");
        const auto moved = e2e::read_screenshot(shots[1]);
        expect_colour(moved, 640, 420, 0xC04030, "the moved character's coat");
        e2e::expect_matches_golden(moved, "scenario_moved");
        // Half way through the wipe the dusk picture shows on the right, where the rule is high.
        const auto wiping = e2e::read_screenshot(shots[2]);
        e2e::expect_matches_golden(wiping, "scenario_wipe");
        // The backlog over the dusk scene: the newest record's row at the bottom lit in blue
        // above the dimmed scene, the rows' white text, and the message window hidden.
        const auto backlog = e2e::read_screenshot(shots[3]);
        const auto blue = [&](int x, int y) { return int(backlog.pixel(x, y) >> 8 & 0xFF); };
        EXPECT_GT(blue(40, 700), blue(40, 100) + 60) << "the selected row";
        int white = 0;
        for (int y = 540; y < 720; ++y)
            for (int x = 200; x < 1000; ++x)
                white += (backlog.pixel(x, y) >> 8) == 0xFFFFFF;
        EXPECT_GT(white, 100) << "the newest record's text";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

const std::string choice_recording = e2e::until_the_script_quits(500) +
                                     "80 key Down down\n"
                                     "81 key Down up\n"
                                     "100 key Return down\n"
                                     "101 key Return up\n"
                                     "150 key Return down\n"
                                     "151 key Return up\n";

TEST(ScriptSuites, AChoiceIsAnsweredWithDownAndEnterAndAMessageBoxClosesWithEnter)
{
    // The script checks "Result", "Code" and the branch they take.
    expect_suite_passes("choice", choice_recording);
}

TEST(ScriptSuites, NamesComeFromTheBattleTextTable)
{
    expect_suite_passes("names", until_the_script_quits(300));
}

TEST(ScriptSuites, PartyAndItemBindingsOnARecordTheScriptSetsUp)
{
    expect_suite_passes("party", until_the_script_quits(300));
}

// What the suite "saves" found in the memory save before it wrote it: how many runs did before.
std::optional<int> runs_before(const std::vector<std::string>& log_lines)
{
    constexpr std::string_view prefix = "memory: e2e_runs=";
    for (const auto& line : log_lines)
        if (line.rfind(prefix, 0) == 0)
            return std::stoi(line.substr(prefix.size()));
    return std::nullopt;
}

// No picture is compared, so the runs play in the least window.
TEST(ScriptSuites, TheMemorySaveAScriptWritesIsReadBackAndTheSameOnEveryRun)
{
    e2e::sample_install_t first, second;
    e2e::use_least_window(first);
    e2e::use_least_window(second);
    // The refused slot save is told in a notice.
    const auto one = run_suite(first, "saves", tapping_return());
    const auto two = run_suite(second, "saves", tapping_return());
    for (const auto* run : {&one, &two}) {
        e2e::expect_script_passed(e2e::read_script_report(run->log_lines));
        EXPECT_EQ(runs_before(run->log_lines), std::optional<int>(0)) << e2e::joined(run->log_lines);
        EXPECT_TRUE(e2e::has_line_starting(run->log_lines, "save005: no save point to save"))
            << e2e::joined(run->log_lines);
    }
    e2e::expect_normal_run(first, one);
    e2e::expect_normal_run(second, two);
    // The memory save alone: the slot save without a save point wrote nothing.
    const auto saves = e2e::named_contents(first.saves());
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves.contains("save980.dat"));
    EXPECT_EQ(saves, e2e::named_contents(second.saves()));

    // The next run of the same game reads what the last one wrote.
    const auto again = e2e::run_replay(first, tapping_return());
    e2e::expect_normal_run(first, again);
    e2e::expect_script_passed(e2e::read_script_report(again.log_lines));
    EXPECT_EQ(runs_before(again.log_lines), std::optional<int>(1)) << e2e::joined(again.log_lines);
    EXPECT_NE(e2e::named_contents(first.saves()), saves);
    first.keep_output_of_failure();
}

// The camp suite's visits, each over a page of its own in a period of 100 ticks: a screenshot
// of the open facility at 60, Return at 70 (its first command opens a list), Escape at 80 (the
// list closes) and 90 (the camp closes), Return at 100 and 120 (the page's text completed and the
// page left). In the first visit, the general camp, the screenshot
// comes at 30, then Down and Return choose the disabled next-member command, whose refusal
// notice is shown at 50 and closed by Return at 56; the notice's input hold is over by the
// Escape at 80.
const std::vector<std::string_view> camp_visit_goldens = {"camp_general", "camp_refusal",  "camp_shop",
                                                          "camp_refinery", "camp_storage", "camp_delivery",
                                                          "camp_exchange", "camp_barn"};

std::string camp_visits_recording()
{
    std::string recording = until_the_script_quits(1300) + tap(30, "PrintScreen") + tap(36, "Down") +
                            tap(40, "Return") + tap(50, "PrintScreen") + tap(56, "Return");
    for (int visit = 0; visit < 7; ++visit) {
        const int start = visit * 100;
        if (visit > 0)
            recording += tap(start + 60, "PrintScreen") + tap(start + 70, "Return");
        recording += tap(start + 80, "Escape");
        if (visit > 0)
            recording += tap(start + 90, "Escape");
        recording += tap(start + 100, "Return") + tap(start + 120, "Return");
    }
    return recording;
}

TEST(ScriptSuites, EachFacilityOpensItsCommandMenuOverTheSceneAndItsKeysNeverReachTheScene)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = run_suite(install, "camp", camp_visits_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(), camp_visit_goldens);
    install.keep_output_of_failure();
}

// The belongings in the camp over the scene (script camp_items): in each of two visits of 150
// ticks Return opens the belongings at 30, Down at 40 and 46 reaches the sword, Return at 52
// opens its action menu, a screenshot at 60 shows the list with the action menu (first visit),
// Return at 70 equips the sword (takes it off in the second visit), Escape at 80 and 90 closes
// the list and the camp, and Return at 110 and 130 leaves the page. Every action is saved at
// once, as one automatic save. In a third visit, from 300, the belongings open at 330, five
// Downs from 340 reach the reading scroll, Return at 372 opens its action menu and Return at 386
// chooses its use, which the town refuses with a notice; once the notice's input hold is over,
// Return at 426 closes it, Escape at 446, 456 and 466 closes the action menu, the list and the
// camp, and Return at 486 and 506 leaves the page. The script finds the ring still unidentified and the scroll still there.
std::string belongings_recording()
{
    std::string recording = until_the_script_quits(1000) + tap(60, "PrintScreen");
    for (int visit = 0; visit < 2; ++visit) {
        const int start = visit * 150;
        recording += tap(start + 30, "Return") + tap(start + 40, "Down") + tap(start + 46, "Down") +
                     tap(start + 52, "Return") + tap(start + 70, "Return") + tap(start + 80, "Escape") +
                     tap(start + 90, "Escape") + tap(start + 110, "Return") + tap(start + 130, "Return");
    }
    // The third visit: the reading scroll's use is refused in town, and its notice closes.
    recording += tap(330, "Return");
    for (int down = 0; down < 5; ++down)
        recording += tap(340 + 6 * down, "Down");
    recording += tap(372, "Return") + tap(386, "Return") + tap(426, "Return") + tap(446, "Escape") +
                 tap(456, "Escape") + tap(466, "Escape") + tap(486, "Return") + tap(506, "Return");
    return recording;
}

TEST(ScriptSuites, TheBelongingsPutTheSwordOnTheShownMemberAndTakeItOffSavingEachTime)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = run_suite(install, "camp_items", belongings_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    std::size_t automatic = 0;
    for (const auto& save : install.saves()) {
        const std::string name = save.filename().string();
        automatic += name.size() == 11 && name.starts_with("save1") && name.ends_with(".dat") && name.substr(4, 3) <= "109";
    }
    EXPECT_EQ(automatic, 2u) << e2e::joined(run.log_lines);
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_belongings"});
    install.keep_output_of_failure();
}

// The sort row of the belongings (script camp_sort): Return opens the belongings at 30 and
// chooses the sort row the cursor starts on at 40, Escape at 60 and 70 closes the list and the
// camp, and Return at 90 and 110 leaves the page; the script reads the inventory's order back.
std::string sort_row_recording()
{
    return until_the_script_quits(400) + tap(30, "Return") + tap(40, "Return") + tap(60, "Escape") +
           tap(70, "Escape") + tap(90, "Return") + tap(110, "Return");
}

TEST(ScriptSuites, TheBelongingsSortRowPutsTheInventoryInTheStandardOrder)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "camp_sort", sort_row_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();
}

// The battle options in the camp (script camp_options), two visits over a page each, run twice
// on one installation. In the first visit Down at 30 and 36 and Return at 42 open the settings
// menu, Down at 50 and Return at 56 the battle options; on the first run six Downs from 64 reach
// the automatic sorting (the heading row is passed over) and Return at 100 chooses it, on the
// second a screenshot at 70 shows the options as the restarted program reads them; Escape at 110
// closes the options, Down at 120 and Return at 126 end the camp from the settings menu, and
// Return at 150 and 170 leaves the page. In the second visit Return at 200 opens the belongings
// (sorted on opening), Escape at 210 and 220 closes them and the camp, and Return at 240 and
// 260 leaves the page.
std::string camp_options_recording(bool choose_automatic_sorting)
{
    std::string recording = until_the_script_quits(600) + tap(30, "Down") + tap(36, "Down") +
                            tap(42, "Return") + tap(50, "Down") + tap(56, "Return");
    if (choose_automatic_sorting) {
        for (int down = 0; down < 6; ++down)
            recording += tap(64 + 6 * down, "Down");
        recording += tap(100, "Return");
    } else {
        recording += tap(70, "PrintScreen");
    }
    return recording + tap(110, "Escape") + tap(120, "Down") + tap(126, "Return") + tap(150, "Return") +
           tap(170, "Return") + tap(200, "Return") + tap(210, "Escape") + tap(220, "Escape") + tap(240, "Return") +
           tap(260, "Return");
}

TEST(ScriptSuites, TheCampsBattleOptionsAreLiveAtOnceAndKeptAfterARestart)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto first = run_suite(install, "camp_options", camp_options_recording(true));
    e2e::expect_normal_run(install, first);
    e2e::expect_script_passed(e2e::read_script_report(first.log_lines));
    EXPECT_EQ(install.main_setting("BtlSortMode"), 3u);
    // The other options were left at their defaults, so nothing stored them.
    EXPECT_EQ(install.main_setting("BtlTextVisible"), std::nullopt);

    const auto second = run_suite(install, "camp_options", camp_options_recording(false));
    e2e::expect_normal_run(install, second);
    e2e::expect_script_passed(e2e::read_script_report(second.log_lines));
    EXPECT_EQ(install.main_setting("BtlSortMode"), 3u);
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_options"});
    install.keep_output_of_failure();
}

// The key configuration in the camp (script camp_keys), run twice on one installation: Down at 30
// and 36 and Return at 42 open the settings menu, Return at 50 the key configuration and Return
// at 56 the keyboard's command list. On the first run Down at 62 and Return at 68 open the second
// command's slots (turning in place), Down at 74 reaches the first slot's clear row and Return at
// 80 clears it; on the second a screenshot at 66 shows the list as the restarted program reads
// the key file. Escape at 90, 100, 110 and 120 closes the list, the key configuration, the
// settings menu and the camp, and Return at 140 and 160 leaves the page.
std::string camp_keys_recording(bool clear_a_binding)
{
    std::string recording = until_the_script_quits(500) + tap(30, "Down") + tap(36, "Down") +
                            tap(42, "Return") + tap(50, "Return") + tap(56, "Return");
    recording += clear_a_binding ? tap(62, "Down") + tap(68, "Return") + tap(74, "Down") + tap(80, "Return")
                                 : tap(66, "PrintScreen");
    return recording + tap(90, "Escape") + tap(100, "Escape") + tap(110, "Escape") + tap(120, "Escape") +
           tap(140, "Return") + tap(160, "Return");
}

TEST(ScriptSuites, ABindingClearedInTheCampsKeyConfigurationStaysClearedAfterARestart)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto first = run_suite(install, "camp_keys", camp_keys_recording(true));
    e2e::expect_normal_run(install, first);
    e2e::expect_script_passed(e2e::read_script_report(first.log_lines));
    // Turning in place (group 3) kept its pad button and lost its key (Space).
    EXPECT_EQ(e2e::saved_binding(install, 3, 0), std::optional<std::uint32_t>(3 << 8));
    EXPECT_EQ(e2e::saved_binding(install, 2, 0), std::optional<std::uint32_t>(0x1C | 1 << 8));

    const auto second = run_suite(install, "camp_keys", camp_keys_recording(false));
    e2e::expect_normal_run(install, second);
    e2e::expect_script_passed(e2e::read_script_report(second.log_lines));
    EXPECT_EQ(e2e::saved_binding(install, 3, 0), std::optional<std::uint32_t>(3 << 8));
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_keys"});
    install.keep_output_of_failure();
}

// A movement key rebound in the dungeon's camp (script camp_dungeon), run three times on one
// installation. The first run opens the camp with Escape at 300, reaches the settings command
// with six Downs from 330 and opens it with Return at 372, the key configuration at 384 and the
// keyboard's command list at 396; four Downs from 408 reach the walk down (the first direction
// keys), Return at 438 opens its slot and Return at 450 waits for a key, which S at 470 becomes.
// Three Ups from 490 reach turning in place, Return at 514 opens its slots, two Downs from 526
// its second slot's assign row, Return at 544 waits and right Ctrl at 564 becomes its key (stored
// as left Ctrl, which fast-forwarding gives up). Escape at 590, 602, 614 and 626 closes the list,
// the key configuration, the settings menu and the camp, and S held for six ticks at 700 walks
// the player one cell south, which the close request checks. After a restart S held at 300 walks
// the player again; after another, Down held at 300 no longer does (the close request finds the
// player where the floor placed it).
std::string held(int tick, const char* key)
{
    return std::to_string(tick) + " key " + key + " down\n" + std::to_string(tick + 6) + " key " + key + " up\n";
}

std::string rebinding_recording()
{
    std::string recording = "ticks 900\n" + tap(300, "Escape");
    for (int down = 0; down < 6; ++down)
        recording += tap(330 + 6 * down, "Down");
    recording += tap(372, "Return") + tap(384, "Return") + tap(396, "Return");
    for (int down = 0; down < 4; ++down)
        recording += tap(408 + 6 * down, "Down");
    recording += tap(438, "Return") + tap(450, "Return") + tap(470, "S");
    for (int up = 0; up < 3; ++up)
        recording += tap(490 + 6 * up, "Up");
    recording += tap(514, "Return") + tap(526, "Down") + tap(532, "Down") + tap(544, "Return") +
                 tap(564, "Right Ctrl") + tap(590, "Escape") + tap(602, "Escape") + tap(614, "Escape") +
                 tap(626, "Escape") + held(700, "S");
    return recording;
}

TEST(ScriptSuites, AMovementKeyReboundInTheCampMovesThePlayerAndTheOldKeyNoLongerDoesAfterARestart)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto first = run_suite(install, "camp_dungeon", rebinding_recording());
    e2e::expect_normal_run(install, first);
    e2e::expect_script_passed(e2e::read_script_report(first.log_lines));
    // The first direction keys: left, up, right as before, down now S (0x1F).
    EXPECT_EQ(e2e::saved_binding(install, -1, 0), std::optional<std::uint32_t>(0x1FCDC8CB));
    // Turning in place's second slot holds left Ctrl; fast-forwarding keeps only its pad button.
    EXPECT_EQ(e2e::saved_binding(install, 3, 1), std::optional<std::uint32_t>(0x1D));
    EXPECT_EQ(e2e::saved_binding(install, 1, 0), std::optional<std::uint32_t>(2 << 8));
    install.keep_output_of_failure();

    const auto second = run_suite(install, "camp_dungeon", "ticks 500\n" + held(300, "S"));
    e2e::expect_normal_run(install, second);
    e2e::expect_script_passed(e2e::read_script_report(second.log_lines));

    const auto third = run_suite(install, "camp_dungeon", "ticks 500\n" + held(300, "Down"));
    e2e::expect_normal_run(install, third);
    const std::vector<std::string> walked =
        e2e::lines_starting(third.log_lines, "check: the player walked one cell, after the camp had closed:");
    EXPECT_EQ(walked, std::vector<std::string>{
                          "check: the player walked one cell, after the camp had closed: failed: 0,0"});
    install.keep_output_of_failure();
}

// The shop (script camp_shop), three visits of 180 ticks over a page each. The first buys two
// trail rations: Return opens the goods at 30 and the rations' quantity menu at 40 (on one),
// Up at 50 reaches two, a screenshot at 60 shows the list with the quantity menu, Return at 70
// buys; Escape at 80 and 90 closes the list and the camp, Return at 110 and 130 leaves the page.
// The second buys the storage key: Return at 30, Down at 40 and 46, Return at 52 opens its
// quantity menu (one), Return at 70 buys it and a notice tells the storage's capacity, Return at
// 80 closes the notice; once the notice's input hold is over, Escape at 110 and 120 closes the
// list and the camp and Return at 140 and 160 leaves the page. The third sells a ration: Down at
// 30 and Return at 36 open the sale list (on its sort row), Down at 46 and 52 reach the rations,
// Return at 58 opens their quantity menu (on one), a screenshot at 66 shows it, Return at 76
// sells one; Escape at 86 and 96 and Return at 116 and 136 as in the first.
std::string shop_recording()
{
    constexpr int period = 180;
    std::string recording = until_the_script_quits(1000);
    recording += tap(30, "Return") + tap(40, "Return") + tap(50, "Up") + tap(60, "PrintScreen") + tap(70, "Return") +
                 tap(80, "Escape") + tap(90, "Escape") + tap(110, "Return") + tap(130, "Return");
    int start = period;
    recording += tap(start + 30, "Return") + tap(start + 40, "Down") + tap(start + 46, "Down") +
                 tap(start + 52, "Return") + tap(start + 70, "Return") + tap(start + 80, "Return") +
                 tap(start + 110, "Escape") + tap(start + 120, "Escape") + tap(start + 140, "Return") +
                 tap(start + 160, "Return");
    start = 2 * period;
    recording += tap(start + 30, "Down") + tap(start + 36, "Return") + tap(start + 46, "Down") +
                 tap(start + 52, "Down") + tap(start + 58, "Return") + tap(start + 66, "PrintScreen") +
                 tap(start + 76, "Return") + tap(start + 86, "Escape") + tap(start + 96, "Escape") +
                 tap(start + 116, "Return") + tap(start + 136, "Return");
    return recording;
}

TEST(ScriptSuites, TheShopSellsTwoRationsAndTheStorageKeyThenBuysOneRationBack)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = run_suite(install, "camp_shop", shop_recording());
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_shop_goods", "camp_shop_sale"});
    install.keep_output_of_failure();
}

// The camp over the sample dungeon's first floor: the menu key opens the general camp, a
// screenshot shows its command menu over the floor, Down held moves the camp's cursor and not the
// player, the camp closes, the first shortcut key opens the shortcut list, that closes and Down
// held then walks the player; the close request checks that the player walked one cell. The
// screenshot is compared with its golden, taken in the small window, where `camp_shown` is given;
// a run without it plays in the least window and only takes the screenshot.
void expect_dungeon_camp_run(const std::string& recording, std::string_view camp_shown = {})
{
    e2e::sample_install_t install;
    if (camp_shown.empty())
        e2e::use_least_window(install);
    else
        e2e::use_small_window(install);
    const auto run = run_suite(install, "camp_dungeon", recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    if (camp_shown.empty())
        EXPECT_EQ(install.screenshots().size(), 1u);
    else
        e2e::expect_shots_match_goldens(install.screenshots(), {camp_shown});
    install.keep_output_of_failure();
}

// With the keyboard: Escape opens and closes the camp, 1 is the first shortcut key.
TEST(ScriptSuites, TheDungeonsMenuKeyAndShortcutKeyOpenTheCampWhileTheFloorWaits)
{
    expect_dungeon_camp_run("ticks 800\n" + tap(300, "Escape") + tap(360, "PrintScreen") + held(380, "Down") +
                                tap(420, "Escape") + tap(500, "1") + tap(540, "Escape") + held(600, "Down"),
                            "camp_dungeon");
}

// With a game pad: X (the menu pair's button 3) opens the camp and B closes it, A with the left
// trigger held is the first shortcut, the direction pad moves; the screenshot stays a key. The
// camp it shows is the keyboard's, so its picture is not compared again.
std::string pad_tap(int tick, const char* button)
{
    return std::to_string(tick) + " pad " + button + " down\n" + std::to_string(tick + 2) + " pad " + button + " up\n";
}

std::string pad_held(int tick, const char* button)
{
    return std::to_string(tick) + " pad " + button + " down\n" + std::to_string(tick + 6) + " pad " + button + " up\n";
}

TEST(ScriptSuites, AGamePadOpensTheFloorsCampAndItsShortcutListAsTheKeysDo)
{
    expect_dungeon_camp_run("ticks 800\n" + pad_tap(300, "x") + tap(360, "PrintScreen") + pad_held(380, "dpdown") +
                            pad_tap(420, "b") + "496 pad lefttrigger 32767\n" + pad_tap(500, "a") +
                            "506 pad lefttrigger 0\n" + pad_tap(540, "b") + pad_held(600, "dpdown"));
}

TEST(ScriptSuites, ReportLinesAreReadAsChecks)
{
    const auto report = e2e::read_script_report({"start: top", "check: first: ok", "check: second: failed: 3 != 4",
                                                 "check: odd line", "checks: done"});
    ASSERT_EQ(report.checks.size(), 3u);
    EXPECT_TRUE(report.checks[0].ok);
    EXPECT_EQ(report.checks[0].name, "first");
    EXPECT_FALSE(report.checks[1].ok);
    EXPECT_EQ(report.checks[1].name, "second");
    EXPECT_EQ(report.checks[1].detail, "3 != 4");
    EXPECT_FALSE(report.checks[2].ok);
    EXPECT_TRUE(report.done);
    EXPECT_FALSE(e2e::read_script_report({"check: a: ok"}).done);
}

// Under the sanitizers each suite's recording plays once, whole: the suites end by themselves
// within a few hundred frames, the dungeon's camp once its keys are bound.
INSTANTIATE_TEST_SUITE_P(
    ScriptSuites, SanitizedRoad,
    testing::Values(e2e::sanitized_road_t{"frames", until_the_script_quits(300), 300},
                    e2e::sanitized_road_t{"input", input_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"pages", pages_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"choice", choice_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"names", until_the_script_quits(300), 300},
                    e2e::sanitized_road_t{"party", until_the_script_quits(300), 300},
                    e2e::sanitized_road_t{"saves", tapping_return(), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp", camp_visits_recording(), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp_items", belongings_recording(), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp_sort", sort_row_recording(), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp_options", camp_options_recording(true), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp_keys", camp_keys_recording(true), e2e::whole_recording},
                    e2e::sanitized_road_t{"camp_dungeon", rebinding_recording(), 900},
                    e2e::sanitized_road_t{"camp_shop", shop_recording(), e2e::whole_recording}),
    e2e::road_name);

} // namespace
