// Test scripts running inside the real program on the sample game: each suite is packed into a
// test archive that replaces the entry script, reports one log line per check and quits.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "foundation/ovd_value.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

using namespace orvane;

namespace {

// Far more ticks than a suite needs: a suite that never quits runs into the time limit.
constexpr char until_the_script_quits[] = "ticks 100000000\n";

// The suite's recording with Return tapped every half second of the first minute: a notice
// that waits for the player is dismissed.
std::string tapping_return()
{
    std::string recording = until_the_script_quits;
    for (int tick = 30; tick < 3600; tick += 30)
        recording += std::to_string(tick) + " key Return down\n" + std::to_string(tick + 2) + " key Return up\n";
    return recording;
}

e2e::program_run_t run_suite(const e2e::sample_install_t& install, std::string_view suite,
                             std::string_view recording = until_the_script_quits,
                             std::chrono::seconds limit = std::chrono::seconds(30))
{
    install.add_test_archive(suite);
    return e2e::run_replay(install, recording, limit);
}

// A suite runs to its end, on the recorded input given, with every check passed.
void expect_suite_passes(std::string_view suite, std::string_view recording = until_the_script_quits)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, suite, recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();
}

TEST(ScriptSuites, FramesRecordedClockAndVariables)
{
    expect_suite_passes("frames");
}

TEST(ScriptSuites, RecordedKeysReachTheScriptInTheFrameAfterTheirTick)
{
    // The ticks the suite's script expects.
    expect_suite_passes("input",
                        "ticks 100000000\n"
                        "10 key Return down\n"
                        "11 key Return up\n"
                        "20 key Left Alt down\n"
                        "21 key Return down\n"
                        "22 key Return up\n"
                        "23 key Left Alt up\n"
                        "40 key Left Alt down\n"
                        "41 key Return down\n"
                        "42 key Return up\n"
                        "43 key Left Alt up\n");
}

// A pixel of a screenshot against a colour (0xRRGGBB), each channel within a small tolerance.
void expect_colour(const tools::rgba_image_t& image, int x, int y, std::uint32_t rgb, const char* what)
{
    const std::uint32_t seen = image.pixel(x, y) >> 8;
    for (const int shift : {16, 8, 0})
        EXPECT_NEAR(int(seen >> shift & 0xFF), int(rgb >> shift & 0xFF), 8)
            << what << " at (" << x << ", " << y << "): " << std::hex << seen;
}

TEST(ScriptSuites, ScenePagesWaitForRecordedKeysAndAutoModeLeavesThemByItself)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "pages",
                               "ticks 100000000\n"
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
                               "501 key Return up\n",
                               std::chrono::seconds(60));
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

// The state dumps of a run (Shift+Print Screen), each from its save header to its last row,
// without the header's file path (a temporary folder).
std::vector<std::vector<std::string>> state_dumps(const std::vector<std::string>& log_lines)
{
    std::vector<std::vector<std::string>> dumps;
    bool in_dump = false, screen_info = false;
    for (const auto& line : log_lines) {
        if (line.rfind("AutoSave   : ", 0) == 0) {
            dumps.emplace_back();
            in_dump = true;
            screen_info = false;
            continue;
        }
        if (!in_dump)
            continue;
        if (line == "ScreenInfo")
            screen_info = true;
        else if (screen_info && line.empty())
            in_dump = false;
        if (in_dump)
            dumps.back().push_back(line);
    }
    return dumps;
}

std::vector<std::string> lines_starting(const std::vector<std::string>& lines, std::string_view start)
{
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.rfind(start, 0) == 0)
            found.push_back(line);
    return found;
}

// The sample game's road, one recording on a fresh install: the title's "はじめから" with keys;
// the prologue's pages left by Return, a click in the message window and a wheel notch towards
// the player; the second answer of the choice; the backlog opened by a notch away from the
// player, dumped (Shift+Print Screen), shot and closed; a save into slot 2 through the system
// menu and the save menu, then a dump and a shot; the rest of the scene and, back on the title,
// "つづきから" and slot 2 through the load menu; a dump and a shot of the loaded page. The
// recording is one of tests/e2e/recordings; in a window of another width than 1280 its pointer
// moves are scaled with it.
e2e::program_run_t run_scenario_road(const e2e::sample_install_t& install, std::string_view recording_name,
                                     int width = 1280, int height = 720)
{
    install.set_main_setting("ScreenWidth", std::uint32_t(width));
    install.set_main_setting("ScreenHeight", std::uint32_t(height));
    std::istringstream recorded(test::read_file_bytes(std::filesystem::path(ORVANE_E2E_RECORDINGS) / recording_name));
    std::string recording, line;
    while (std::getline(recorded, line)) {
        std::istringstream words(line);
        std::string tick, kind;
        int x = 0, y = 0;
        if (words >> tick >> kind >> x >> y && kind == "move")
            line = tick + " move " + std::to_string(x * width / 1280) + " " + std::to_string(y * width / 1280);
        recording += line + "\n";
    }
    return run_suite(install, "scenario", recording, std::chrono::seconds(120));
}

// What the road gives at every window size: the scene's state dumps (the backlog over the
// branch's page; the saved page; the same after the load), the test script's readings of the
// save and of the load, and the save in slot 2. The screenshots are the caller's.
void expect_road_results(const e2e::sample_install_t& install, const e2e::program_run_t& run)
{
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // Every binding the title, the scene and the menus call is there.
    for (const auto& line : run.log_lines)
        EXPECT_EQ(line.find("not available"), std::string::npos) << line;
    const auto dumps = state_dumps(run.log_lines);
    ASSERT_EQ(dumps.size(), 3u) << e2e::joined(run.log_lines);
    // The backlog: the speakers, lines and voices of the last four records with the record of the
    // answer, and the scene on the label of the second answer.
    const auto& backlog = dumps[0];
    for (const char* line : {" name  : アオイ", " voice : La0103", " msg   : このまま丘に残る？　それとも町へ帰る？",
                             " name  : 選択", " msg   :  町へ帰る ", " name  : レン", " voice : Me0104",
                             " msg   : 町の灯りが見えてきたな。", "|- Script \"prologue\" [town]"})
        EXPECT_NE(std::find(backlog.begin(), backlog.end(), line), backlog.end()) << line << "\n" << e2e::joined(backlog);
    // The save's readings come back with the load, and so do the stacks, the label and the saved
    // page's record (the only one the load keeps).
    const auto readings = lines_starting(run.log_lines, "readings: ");
    ASSERT_EQ(readings.size(), 2u) << e2e::joined(run.log_lines);
    EXPECT_EQ(readings[0], "readings: RoadTaken=2 MusicNo=1 layers=BG,Dusk,s_aoi,s_ren");
    EXPECT_EQ(readings[1], readings[0]);
    EXPECT_EQ(dumps[2], dumps[1]);
    std::vector<std::string> all_dumps;
    for (const auto& dump : dumps)
        all_dumps.insert(all_dumps.end(), dump.begin(), dump.end());
    e2e::expect_matches_text_golden(all_dumps, "scenario_dumps");
    EXPECT_TRUE(e2e::named_contents(install.saves()).contains("save002.dat"));
}

// The road's screenshots in the standard window: the backlog, the saved page and the loaded one.
void expect_road_pictures(const e2e::sample_install_t& install)
{
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        e2e::expect_matches_golden(e2e::read_screenshot(shots[0]), "scenario_backlog");
        const auto saved = e2e::read_screenshot(shots[1]);
        e2e::expect_matches_golden(saved, "scenario_saved");
        const auto loaded = e2e::read_screenshot(shots[2]);
        e2e::expect_matches_golden(loaded, "scenario_saved");
        e2e::expect_same_picture(loaded, saved, "the loaded page against the saved one");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(ScriptSuites, TheSampleSceneRunsFromTheTitleThroughItsChoiceAndBacklogToASaveThatLoadsBackTheSamePage)
{
    e2e::sample_install_t install;
    const auto run = run_scenario_road(install, "scenario_road.txt");
    expect_road_results(install, run);
    expect_road_pictures(install);
    install.keep_output_of_failure();
}

// The road's screenshots in a 960 x 540 window: their own goldens, and the scene above the
// message window as the standard size's picture scaled. (The window's text and top edge follow
// the message font's whole pixel sizes.)
void expect_scaled_road_pictures(const e2e::sample_install_t& install)
{
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        e2e::expect_matches_golden(e2e::read_screenshot(shots[0]), "scenario_backlog_960x540");
        const auto saved = e2e::read_screenshot(shots[1]);
        e2e::expect_matches_golden(saved, "scenario_saved_960x540");
        e2e::expect_same_picture(e2e::read_screenshot(shots[2]), saved, "the loaded page against the saved one");
        e2e::expect_scales_to_golden(saved, "scenario_saved", 32);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(ScriptSuites, TheSampleSceneRoadGivesTheSameStateInASmallerWindowAndItsPicturesScale)
{
    e2e::sample_install_t install;
    const auto run = run_scenario_road(install, "scenario_road.txt", 960, 540);
    expect_road_results(install, run);
    expect_scaled_road_pictures(install);
    install.keep_output_of_failure();
}

TEST(ScriptSuites, TheSampleSceneRoadPlaysTheSameWithAGamePad)
{
    e2e::sample_install_t install;
    const auto run = run_scenario_road(install, "scenario_road_pad.txt");
    expect_road_results(install, run);
    expect_road_pictures(install);
    install.keep_output_of_failure();
}

// Whether a line holds every one of the texts.
bool has_line_with(const std::vector<std::string>& lines, std::initializer_list<std::string_view> texts)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(texts.begin(), texts.end(), [&](std::string_view text) { return line.find(text) != std::string::npos; });
    });
}

TEST(ScriptSuites, ABrokenSceneWithMissingPicturesAndVoiceLogsItsFaultsAndTheGameRunsOn)
{
    // The title's "はじめから" enters the broken copy of the scene; the recording's close request
    // ends the run.
    e2e::sample_install_t install;
    install.add_test_archive("broken_scene");
    const auto run = e2e::run_replay(install,
                                     "ticks 400\n5 move 100 100\n"
                                     "70 key Down down\n71 key Down up\n80 key Return down\n81 key Return up\n",
                                     std::chrono::seconds(60));
    ASSERT_FALSE(run.exit.timed_out) << run.exit.output << e2e::joined(run.log_lines);
    EXPECT_EQ(run.exit.signal, 0);
    EXPECT_EQ(run.exit.status, 0) << run.exit.output;
    const auto& log = run.log_lines;
    EXPECT_TRUE(e2e::has_line_starting(log, "title: chose 1")) << e2e::joined(log);
    for (const auto& texts : std::vector<std::initializer_list<std::string_view>>{
             {"File not found", "bg_missing"}, {"File not found", "s_missing"}, {"File not found", "La9999"},
             {"prologue", ":12:", "nil value"}})
        EXPECT_TRUE(has_line_with(log, texts)) << *texts.begin() << " ... " << *std::prev(texts.end()) << "\n"
                                               << e2e::joined(log);
    install.keep_output_of_failure();
}

TEST(ScriptSuites, AChoiceIsAnsweredWithDownAndEnterAndAMessageBoxClosesWithEnter)
{
    // The script checks "Result", "Code" and the branch they take.
    expect_suite_passes("choice",
                        "ticks 100000000\n"
                        "80 key Down down\n"
                        "81 key Down up\n"
                        "100 key Return down\n"
                        "101 key Return up\n"
                        "150 key Return down\n"
                        "151 key Return up\n");
}

TEST(ScriptSuites, TheSystemMenuOpensOverTheStillSceneClosesOnCancelKeepsTheGameOnNoToQuitAndReturnsToTheTitleOnYes)
{
    // The ticks the suite's script expects.
    e2e::sample_install_t install;
    const auto run = run_suite(install, "system_menu",
                               "ticks 100000000\n"
                               "60 key F6 down\n61 key F6 up\n"
                               "80 key Return down\n81 key Return up\n"
                               "100 key Escape down\n101 key Escape up\n"
                               "120 key Escape down\n121 key Escape up\n"
                               "150 key Return down\n151 key Return up\n"
                               "170 key F6 down\n171 key F6 up\n"
                               "190 key Down down\n191 key Down up\n"
                               "200 key Down down\n201 key Down up\n"
                               "210 key Down down\n211 key Down up\n"
                               "220 key Down down\n221 key Down up\n"
                               "230 key Down down\n231 key Down up\n"
                               "240 key Return down\n241 key Return up\n"
                               "260 key PrintScreen down\n261 key PrintScreen up\n"
                               "280 key N down\n281 key N up\n"
                               "300 key Escape down\n301 key Escape up\n"
                               "400 key F6 down\n401 key F6 up\n"
                               "420 key Down down\n421 key Down up\n"
                               "430 key Down down\n431 key Down up\n"
                               "440 key Down down\n441 key Down up\n"
                               "450 key Down down\n451 key Down up\n"
                               "470 key Return down\n471 key Return up\n"
                               "500 key Y down\n501 key Y up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // Asked once, from the menu (the suite's script quits by itself at its end).
    EXPECT_EQ(lines_starting(run.log_lines, "system_voice: no table for pre_quit").size(), 1u) << e2e::joined(run.log_lines);
    // The question over the menu and the still scene.
    const auto shots = install.screenshots();
    EXPECT_EQ(shots.size(), 1u);
    try {
        if (!shots.empty())
            e2e::expect_matches_golden(e2e::read_screenshot(shots[0]), "system_menu_quit_question");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// The start of a recording that saves into slot 2 through the save menu: F6 at tick 60, "セーブ"
// with Return at tick 80, Down twice and Return at tick 130, Return at tick 160 for the notice.
constexpr char saving_into_slot_2[] = "ticks 100000000\n"
                                      "60 key F6 down\n61 key F6 up\n"
                                      "80 key Return down\n81 key Return up\n"
                                      "100 key Down down\n101 key Down up\n"
                                      "110 key Down down\n111 key Down up\n"
                                      "130 key Return down\n131 key Return up\n"
                                      "160 key Return down\n161 key Return up\n";

TEST(ScriptSuites, ASlotSavedThroughTheSaveMenuIsLoadedBackThroughTheLoadMenu)
{
    // The ticks the suite's script expects.
    e2e::sample_install_t install;
    const auto run = run_suite(install, "save_menu",
                               std::string(saving_into_slot_2) +
                               "200 key Return down\n201 key Return up\n"
                               "240 key Return down\n241 key Return up\n"
                               "280 key F6 down\n281 key F6 up\n"
                               "300 key Down down\n301 key Down up\n"
                               "310 key Return down\n311 key Return up\n"
                               "320 key Down down\n321 key Down up\n"
                               "330 key Down down\n331 key Down up\n"
                               "350 key Return down\n351 key Return up\n"
                               "380 key Y down\n381 key Y up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // Slot 2's save, with its thumbnail from the scene's snapshot.
    const auto saves = e2e::named_contents(install.saves());
    EXPECT_TRUE(saves.contains("save002.dat"));
    EXPECT_TRUE(saves.contains("save002.bmp"));
    install.keep_output_of_failure();
}

// Whether the rectangle holds a pixel (0xRRGGBB) for which `accept` holds.
template <class Accept>
bool any_pixel(const tools::rgba_image_t& image, int left, int top, int right, int bottom, Accept accept)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (accept(image.pixel(x, y) >> 8))
                return true;
    return false;
}

// Whether the rectangle holds a pixel of the colour (0xRRGGBB), each channel within a small
// tolerance.
bool shows_colour(const tools::rgba_image_t& image, int left, int top, int right, int bottom, std::uint32_t rgb)
{
    return any_pixel(image, left, top, right, bottom, [rgb](std::uint32_t seen) {
        for (const int shift : {16, 8, 0})
            if (std::abs(int(seen >> shift & 0xFF) - int(rgb >> shift & 0xFF)) > 8)
                return false;
        return true;
    });
}

TEST(ScriptSuites, ASaveDraggedOntoAnEmptySlotIsCopiedTheCopyDeletedWithTheDeleteKeyAndTheBinAsksFirst)
{
    // The ticks the suite's script expects. The load menu's slots are 450 × 110 pixels from
    // (255, 115) at 1280 × 720, five to a column: slot 2 is centred on (480, 390), slot 6 on
    // (930, 280).
    e2e::sample_install_t install;
    const auto run = run_suite(install, "save_operations",
                               std::string(saving_into_slot_2) +
                               "200 key F6 down\n201 key F6 up\n"
                               "220 key Down down\n221 key Down up\n"
                               "230 key Return down\n231 key Return up\n"
                               "260 move 480 390\n"
                               "262 key Left Ctrl down\n"
                               "265 button left down\n"
                               "270 move 500 390\n"
                               "275 move 700 300\n"
                               "280 move 930 280\n"
                               "285 button left up\n"
                               "287 key Left Ctrl up\n"
                               "300 key PrintScreen down\n301 key PrintScreen up\n"
                               "320 key Right down\n321 key Right up\n"
                               "330 key Down down\n331 key Down up\n"
                               "350 key Delete down\n351 key Delete up\n"
                               "380 key Y down\n381 key Y up\n"
                               "400 key PrintScreen down\n401 key PrintScreen up\n"
                               "410 move 480 390\n"
                               "412 button left down\n"
                               "416 move 500 390\n"
                               "420 move 900 500\n"
                               "425 move 1205 670\n"
                               "430 button left up\n"
                               "440 key PrintScreen down\n441 key PrintScreen up\n"
                               "460 key N down\n461 key N up\n"
                               "480 key Escape down\n481 key Escape up\n"
                               "500 key Escape down\n501 key Escape up\n"
                               "540 key Return down\n541 key Return up\n",
                               std::chrono::seconds(60)); // ten seconds of menus drawn in software
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    // The copy was written and deleted again; nothing else is left beside the save and its
    // thumbnail.
    const auto saves = e2e::named_contents(install.saves());
    EXPECT_TRUE(saves.contains("save002.dat"));
    EXPECT_TRUE(saves.contains("save002.bmp"));
    EXPECT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        // A used slot's title is light green in the load menu, an empty one's "データ無し" grey:
        // slot 6 shows the copy's title, then none. The No to the bin's question keeps slot 2.
        constexpr std::uint32_t title_green = 0xC0FFC0;
        const auto copied = e2e::read_screenshot(shots[0]);
        EXPECT_TRUE(shows_colour(copied, 255, 335, 525, 390, title_green)) << "slot 2's title";
        EXPECT_TRUE(shows_colour(copied, 705, 225, 975, 280, title_green)) << "the copy's title in slot 6";
        const auto deleted = e2e::read_screenshot(shots[1]);
        EXPECT_TRUE(shows_colour(deleted, 255, 335, 525, 390, title_green)) << "slot 2's title";
        EXPECT_FALSE(shows_colour(deleted, 705, 225, 975, 280, title_green)) << "slot 6 is empty again";
        // Dropped on the bin, slot 2 waits in red for the answer to the delete question.
        const auto red = [](std::uint32_t seen) { return int(seen >> 16) > int(seen >> 8 & 0xFF) + 100; };
        EXPECT_FALSE(any_pixel(deleted, 300, 395, 520, 425, red));
        EXPECT_TRUE(any_pixel(e2e::read_screenshot(shots[2]), 300, 395, 520, 425, red)) << "slot 2 asked about";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// The share of pixels that differ between two screenshots by more than a small tolerance in a
// channel.
double differing_share(const tools::rgba_image_t& a, const tools::rgba_image_t& b)
{
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint32_t p = a.pixel(x, y) >> 8, q = b.pixel(x, y) >> 8;
            for (const int shift : {16, 8, 0})
                if (std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)) > 24) {
                    ++differing;
                    break;
                }
        }
    return double(differing) / (double(a.width) * a.height);
}

TEST(ScriptSuites, AQuickLoadBringsBackTheQuickSavedPageWithItsSpeakerAndPictures)
{
    // The launcher's start, then the menu bar's "クイックセーブ" and "クイックロード".
    const e2e::dialog_answers_t answers("1,41001,41000");
    e2e::sample_install_t install;
    // The ticks the suite's script expects.
    const auto run = run_suite(install, "quick_save",
                               "ticks 100000000\n"
                               "90 key PrintScreen down\n91 key PrintScreen up\n"
                               "98 key Left Alt down\n100 key F10 down\n101 key F10 up\n103 key Left Alt up\n"
                               "130 key Return down\n131 key Return up\n"
                               "170 key Return down\n171 key Return up\n"
                               "200 key PrintScreen down\n201 key PrintScreen up\n"
                               "218 key Left Alt down\n220 key F10 down\n221 key F10 up\n223 key Left Alt up\n"
                               "250 key Y down\n251 key Y up\n"
                               "350 key PrintScreen down\n351 key PrintScreen up\n"
                               "380 key Return down\n381 key Return up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    EXPECT_TRUE(e2e::named_contents(install.saves()).contains("save000.dat")) << e2e::joined(run.log_lines);
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        const auto saved = e2e::read_screenshot(shots[0]);
        const auto later = e2e::read_screenshot(shots[1]);
        const auto loaded = e2e::read_screenshot(shots[2]);
        EXPECT_GT(differing_share(saved, later), 0.02) << "the third page has its own speaker and picture";
        EXPECT_LT(differing_share(saved, loaded), 0.002) << "the quick-saved page is back as it was";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

TEST(ScriptSuites, NamesComeFromTheBattleTextTable)
{
    expect_suite_passes("names");
}

TEST(ScriptSuites, PartyAndItemBindingsOnARecordTheScriptSetsUp)
{
    expect_suite_passes("party");
}

// A dungeon port that is not built answers with a line naming it "not available".
void expect_no_missing_port(const std::vector<std::string>& log_lines)
{
    for (const auto& line : log_lines)
        EXPECT_EQ(line.find("not available"), std::string::npos) << line;
}

// The suite checks the bindings around one floor, then walks the sample dungeon from its first
// floor to its last by the sample's floor script, one "floor:" line a floor, without a frame
// between one floor's start and the next floor's set-up; then it loads the automatic save of
// the walk's second floor, and the floor script rebuilds that floor from it. A second run of the same recording
// gives the same floors and the same automatic save; it runs in the same program folder, from a
// fresh write folder, since a save names its scripts by their path.
TEST(ScriptSuites, TheSampleDungeonIsWalkedFromItsFirstFloorToItsLastTheSameOnEveryRun)
{
    e2e::sample_install_t install;
    const auto one = run_suite(install, "dungeon", until_the_script_quits, std::chrono::seconds(120));
    e2e::expect_normal_run(install, one);
    e2e::expect_script_passed(e2e::read_script_report(one.log_lines));
    expect_no_missing_port(one.log_lines);
    const auto floors = lines_starting(one.log_lines, "floor: ");
    e2e::expect_matches_text_golden(floors, "dungeon_walk");
    // The automatic save of the walk's second floor, loaded: the floor script rebuilds that floor
    // from the save, the same as it was saved.
    ASSERT_GE(floors.size(), 2u);
    EXPECT_EQ(lines_starting(one.log_lines, "grotto: resuming floor 1002").size(), 1u) << e2e::joined(one.log_lines);
    EXPECT_EQ(lines_starting(one.log_lines, "restored floor: "), std::vector<std::string>{"restored " + floors[1]});
    // Every floor was set up, each with its automatic save in the next automatic slot, after the
    // one of the suite's own floor.
    EXPECT_EQ(lines_starting(one.log_lines, "grotto: entering floor ").size(), floors.size());
    EXPECT_EQ(lines_starting(one.log_lines, "grotto: floor ").size(), floors.size());
    // On the first floor without foes the suite reserves a win: once the floor takes commands,
    // the floor script's "win_event" runs once and ends that floor, and the walk goes on.
    std::vector<std::string> road;
    for (const auto& line : one.log_lines)
        if (line.starts_with("grotto: "))
            road.push_back(line);
    const auto won = std::find_if(road.begin(), road.end(), [](const std::string& line) {
        return line.starts_with("grotto: won floor ");
    });
    ASSERT_NE(won, road.end()) << e2e::joined(one.log_lines);
    EXPECT_EQ(lines_starting(one.log_lines, "grotto: won floor ").size(), 1u);
    ASSERT_TRUE(won != road.begin() && won + 1 != road.end()) << e2e::joined(road);
    const std::string won_floor = won->substr(std::string_view("grotto: won floor ").size());
    EXPECT_EQ(*(won - 1), "grotto: floor " + won_floor + " set up");
    EXPECT_TRUE((won + 1)->starts_with("grotto: entering floor ")) << *(won + 1);
    const auto saves = e2e::named_contents(install.saves());
    const std::size_t automatic_saves = floors.size() + 1;
    ASSERT_LE(automatic_saves, 10u) << "the sample has more floors than automatic slots";
    for (std::size_t slot = 0; slot < 10; ++slot) {
        const std::string name = "save" + std::to_string(100 + slot) + ".dat";
        EXPECT_EQ(saves.contains(name), slot < automatic_saves) << name << "\n" << e2e::joined(one.log_lines);
    }
    install.keep_output_of_failure();

    std::filesystem::remove_all(install.write_folder());
    const auto two = e2e::run_replay(install, until_the_script_quits, std::chrono::seconds(120));
    e2e::expect_normal_run(install, two);
    EXPECT_EQ(lines_starting(two.log_lines, "floor: "), floors);
    EXPECT_TRUE(e2e::named_contents(install.saves()) == saves) << "the second run's saves differ";
    install.keep_output_of_failure();
}

// The developers' words on the sample dungeon's first floor: with the Applications key held,
// "log" writes the "@LOG" status line and the floor dump, whose unit and floor-object lines are
// the golden's for the fixed run seeds; "next" then ends the floor behind its "@NEXT" line. The
// program closes at the recording's end.
TEST(ScriptSuites, DevelopersWordsDumpTheFloorAndEndIt)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "developer_words",
                               "ticks 900\n"
                               "5 key Application down\n"
                               "10 text log\n"
                               "600 text next\n"
                               "700 key Application up\n",
                               std::chrono::seconds(60));
    e2e::expect_normal_run(install, run);
    expect_no_missing_port(run.log_lines);
    const auto marker = std::find_if(run.log_lines.begin(), run.log_lines.end(),
                                     [](const std::string& line) { return line.starts_with("@LOG\tserial:1001 "); });
    ASSERT_NE(marker, run.log_lines.end()) << e2e::joined(run.log_lines);
    // The dump's second part: from the rule after the party's items to the next rule.
    const std::string rule(25, '-');
    const auto items = std::find(marker, run.log_lines.end(), rule);
    const auto units = items == run.log_lines.end() ? items : std::find(items + 1, run.log_lines.end(), rule);
    const auto end = units == run.log_lines.end() ? units : std::find(units + 1, run.log_lines.end(), rule);
    ASSERT_NE(end, run.log_lines.end()) << e2e::joined(run.log_lines);
    e2e::expect_matches_text_golden(std::vector<std::string>(units + 1, end), "developer_floor_dump");
    EXPECT_EQ(lines_starting(run.log_lines, "@NEXT\tserial:1001 floor:1 level:1 type:normal ").size(), 1u)
        << e2e::joined(run.log_lines);
    install.keep_output_of_failure();
}

// The floor script under a real run of frames: each floor ended by the developers' words ("next"
// on the first floor, a jump to the sixth from the second) is followed by the next one, which the
// script sets up and starts; "next" on the last floor gives the dungeon up, and the script
// returns to its caller.
TEST(ScriptSuites, TheFloorScriptGoesOnOnceTheDevelopersWordsEndAFloor)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "developer_words",
                               "ticks 1000\n"
                               "5 key Application down\n"
                               "300 text next\n"
                               "500 text 6f\n"
                               "700 text next\n"
                               "800 key Application up\n",
                               std::chrono::seconds(60));
    e2e::expect_normal_run(install, run);
    expect_no_missing_port(run.log_lines);
    std::vector<std::string> road; // the scripts' lines and the developers' floor ends
    for (const auto& line : run.log_lines)
        if (line.starts_with("grotto: ") || line.starts_with("developer_words: ") || line == "@6F")
            road.push_back(line);
        else if (line.starts_with("@NEXT\t"))
            road.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(road, (std::vector<std::string>{"grotto: entering floor 1001", "grotto: floor 1001 set up",
                                              "@NEXT\tserial:1001", "grotto: entering floor 1002",
                                              "grotto: floor 1002 set up", "@6F", "grotto: entering floor 1006",
                                              "grotto: floor 1006 set up", "@NEXT\tserial:1006",
                                              "grotto: left on floor 1006", "developer_words: back from the dungeon"}))
        << e2e::joined(run.log_lines);
    install.keep_output_of_failure();
}

// The recorded player turns of the suite "battle" on the sample dungeon's first floor: with Tab
// held, Up turns the player towards the foe to the north; Return attacks it twice;
// Space with Return stays; Down held for a moment steps south.
constexpr char battle_turns[] = "ticks 800\n"
                                "200 key Tab down\n"
                                "202 key Up down\n"
                                "207 key Up up\n"
                                "210 key Tab up\n"
                                "300 key Return down\n"
                                "301 key Return up\n"
                                "400 key Return down\n"
                                "401 key Return up\n"
                                "500 key Space down\n"
                                "500 key Return down\n"
                                "501 key Return up\n"
                                "504 key Space up\n"
                                "600 key Down down\n"
                                "605 key Down up\n";

// The newest automatic save of a run (slots 100-109, written in turn while fewer than ten).
std::filesystem::path newest_automatic_save(const std::vector<std::filesystem::path>& saves)
{
    std::filesystem::path newest;
    for (const auto& save : saves) {
        const std::string name = save.filename().string();
        if (name.size() == 11 && name.starts_with("save1") && name.ends_with(".dat") && name.substr(4, 3) <= "109")
            newest = save;
    }
    return newest;
}

std::string without_line_end(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// A monster's skill choice draws from its controller's second and third generators and clears
// its counter; where the turns leave them shows that the choice replays. Positions in the saved
// "ai" array, the format version first.
std::string monster_choice_streams(const ovd::value_t& ai)
{
    constexpr std::size_t random_2 = 10;
    constexpr std::size_t counter_b = 15;
    constexpr std::size_t random_3 = 32;
    const auto state = [&](std::size_t position) {
        return std::to_string(std::uint64_t(ai[position].view().as_int64()));
    };
    return " random_2 " + state(random_2) + " random_3 " + state(random_3) + " counter_b " +
           std::to_string(ai[counter_b].view().int_or(-1));
}

// What the golden holds of a save: each unit of the battle state with its row, kind, cell and
// facing, and the dump of its own state (level, hit points, conditions) where it keeps one, with a
// monster's choice streams; then the dump of the party record.
std::vector<std::string> battle_golden_lines(const std::filesystem::path& save)
{
    const std::filesystem::path scratch = save.parent_path();
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& units = state["units"];
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const ovd::value_t& unit = units[index];
        const auto number = [&](std::string_view key) { return std::to_string(unit[key].view().int_or(-1)); };
        std::string line = "unit race " + number("race") + " type " + number("type") + " cell " + number("x") + "," +
                           number("z") + " facing " + number("r");
        if (const ovd::binary_t own = unit["npc"].view().as_binary(); own.ok && own.first != own.end) {
            line += " state " + without_line_end(e2e::dump_document({own.first, own.end}, scratch));
            if (unit["ai"].is_array())
                line += monster_choice_streams(unit["ai"]);
        }
        lines.push_back(line);
    }
    lines.push_back("party " + without_line_end(e2e::dump_document(e2e::record_member(save, "status"), scratch)));
    return lines;
}

// What the floor script says when the dungeon tells it of a capture, youkon or a kotodama.
std::vector<std::string> map_event_lines(const std::vector<std::string>& log_lines)
{
    std::vector<std::string> lines;
    for (const auto& line : log_lines)
        for (const char* told : {"grotto: captured ", "grotto: youkon ", "grotto: kotodama "})
            if (line.starts_with(told))
                lines.push_back(line);
    return lines;
}

// What a recorded run of turns gives its golden: the run's log lines and its newest automatic save.
using turns_golden_t = std::function<std::vector<std::string>(const std::vector<std::string>& log_lines,
                                                               const std::filesystem::path& newest_save)>;

// A suite's recorded turns on the sample dungeon: the run ends normally with every check passed
// and no battle port missing, its golden holds what `golden_lines` reads, and a second run of the
// recording gives the same save bytes.
void expect_turns_replay(std::string_view suite, std::string_view recording, std::string_view golden,
                         const turns_golden_t& golden_lines)
{
    e2e::sample_install_t install;
    const auto one = run_suite(install, suite, recording, std::chrono::seconds(120));
    e2e::expect_normal_run(install, one);
    e2e::expect_script_passed(e2e::read_script_report(one.log_lines));
    expect_no_missing_port(one.log_lines);
    const auto saves = e2e::named_contents(install.saves());
    const std::filesystem::path newest = newest_automatic_save(install.saves());
    ASSERT_FALSE(newest.empty()) << e2e::joined(one.log_lines);
    try {
        e2e::expect_matches_text_golden(golden_lines(one.log_lines, newest), golden);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();

    std::filesystem::remove_all(install.write_folder());
    const auto two = e2e::run_replay(install, recording, std::chrono::seconds(120));
    e2e::expect_normal_run(install, two);
    EXPECT_TRUE(e2e::named_contents(install.saves()) == saves) << "the second run's saves differ";
    install.keep_output_of_failure();
}

// The automatic saves of a run (slots 100-109) in the order they were written while fewer than ten.
std::vector<std::filesystem::path> automatic_saves(const std::vector<std::filesystem::path>& saves)
{
    std::vector<std::filesystem::path> found;
    for (int slot = 100; slot < 110; ++slot)
        for (const auto& save : saves)
            if (save.filename() == "save" + std::to_string(slot) + ".dat")
                found.push_back(save);
    return found;
}

// Game variable `index` as a save holds it; -1 when the variables stop short of it.
std::int64_t saved_game_variable(const std::filesystem::path& save, std::size_t index)
{
    const std::vector<std::uint8_t> stored = e2e::record_member(save, "ivalue");
    const ovd::value_t section = ovd::decode(stored.data(), stored.data() + stored.size(), false);
    const ovd::value_t& variables = section[0];
    return index < variables.size() ? variables[index].view().int_or(-1) : -1;
}

// The player's cell in a save's battle state, as "x,z" of the floor grid.
std::string saved_player_cell(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& units = state["units"];
    constexpr std::int64_t player_type = 1;
    for (std::size_t index = 0; index < units.size(); ++index)
        if (units[index]["type"].view().int_or(-1) == player_type)
            return std::to_string(units[index]["x"].view().int_or(-1)) + "," +
                   std::to_string(units[index]["z"].view().int_or(-1));
    return "none";
}

// A cell of the floor grid as "x,z".
std::string cell_text(std::pair<int, int> cell)
{
    return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

// The radar keys and the arrow keys on the sample dungeon's first floor. End steps the radar mode
// forward (from the unset 2 to 3) and C back to 2: each writes the automatic save at once, with
// game variable 5 as it now stands and no turn taken. Then Down and Left, each held for a moment,
// walk the player south and then west, a cell a turn while the key is held, each step ending in
// its save; the floor's script functions read the player's cell where the newest save has it
// (less the margin of 2).
TEST(ScriptSuites, TheRadarKeysSaveAtOnceAndTheArrowKeysWalkThePlayer)
{
    constexpr std::size_t radar_variable = 5;
    e2e::sample_install_t install;
    const auto run = run_suite(install, "battle",
                               "ticks 800\n"
                               "300 key End down\n"
                               "301 key End up\n"
                               "400 key C down\n"
                               "401 key C up\n"
                               "500 key Down down\n"
                               "506 key Down up\n"
                               "600 key Left down\n"
                               "606 key Left up\n",
                               std::chrono::seconds(120));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    std::vector<std::int64_t> radar_modes;
    std::vector<std::string> cells;
    for (const auto& save : automatic_saves(install.saves())) {
        radar_modes.push_back(saved_game_variable(save, radar_variable));
        cells.push_back(saved_player_cell(save));
    }
    // The floor's own save, one for each radar key, then one for each step.
    ASSERT_GE(radar_modes.size(), 5u) << e2e::joined(run.log_lines);
    EXPECT_EQ(std::vector<std::int64_t>(radar_modes.begin(), radar_modes.begin() + 3), (std::vector<std::int64_t>{0, 3, 2}));
    EXPECT_EQ(std::count(radar_modes.begin() + 3, radar_modes.end(), 2), std::ptrdiff_t(radar_modes.size() - 3));
    ASSERT_NE(cells.front(), "none");
    const std::size_t comma = cells.front().find(',');
    std::pair<int, int> at{std::stoi(cells.front().substr(0, comma)), std::stoi(cells.front().substr(comma + 1))};
    EXPECT_EQ(cells[1], cells[0]);
    EXPECT_EQ(cells[2], cells[0]);
    // Each step's save is one cell on from the one before: south while Down was held, then west.
    std::vector<std::string> walked;
    std::size_t south_steps = 0;
    for (std::size_t index = 3; index < cells.size(); ++index) {
        const std::pair<int, int> south{at.first, at.second + 1};
        const std::pair<int, int> west{at.first - 1, at.second};
        const bool going_south = index == 3 || (cells[index] == cell_text(south) && south_steps == index - 3);
        at = going_south ? south : west;
        south_steps += going_south;
        walked.push_back(cell_text(at));
    }
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 3, cells.end()), walked);
    EXPECT_LT(south_steps, walked.size()) << "Left walks too";
    EXPECT_EQ(lines_starting(run.log_lines, "battle: the player stands at "),
              std::vector<std::string>{"battle: the player stands at " + cell_text({at.first - 2, at.second - 2})});
    install.keep_output_of_failure();
}

// A golden of a suite's own log lines (those that start with `prefix`) followed by what `saved`
// reads of the newest save.
turns_golden_t suite_lines_then(std::string prefix, std::vector<std::string> (*saved)(const std::filesystem::path&))
{
    return [prefix = std::move(prefix), saved](const std::vector<std::string>& log_lines,
                                              const std::filesystem::path& newest) {
        std::vector<std::string> lines = lines_starting(log_lines, prefix);
        std::ranges::copy(saved(newest), std::back_inserter(lines));
        return lines;
    };
}

// The rules' turns: the recording plays the player's steps, a turn towards a foe, attacks and a
// standstill on the sample dungeon's first floor through the floor controller, the turn step
// and the rules; every turn ends in an automatic save. The newest holds the golden's units and
// party record, no battle port is missing, and a second run of the recording gives the same
// save bytes.
TEST(ScriptSuites, TheRulesPlayRecordedPlayerTurnsOnTheDungeonsFirstFloorTheSameOnEveryRun)
{
    expect_turns_replay("battle", battle_turns, "battle_turns",
                        [](const std::vector<std::string>&, const std::filesystem::path& newest) {
                            return battle_golden_lines(newest);
                        });
}

// The recorded player turns of the suite "battle_effects", on the first floor with the effects'
// monsters placed around the player: Return strikes the ooze ahead (south), which splits; with
// Tab held, Down turns the player south again (a bitten player faces its biter), and Return
// strikes the half that took the ooze's place, which falls; Space with Return stays three times; then
// the developers' word "win" (typed with the Applications key held) fells every enemy left.
// A standstill recorded at the tick: Space held while Return is tapped.
std::string standstill_at(int tick)
{
    const auto at = [tick](int offset) { return std::to_string(tick + offset); };
    return at(0) + " key Space down\n" + at(0) + " key Return down\n" + at(1) + " key Return up\n" + at(4) +
           " key Space up\n";
}

const std::string effect_turns = std::string("ticks 900\n"
                                             "300 key Return down\n"
                                             "301 key Return up\n"
                                             "360 key Tab down\n"
                                             "362 key Down down\n"
                                             "367 key Down up\n"
                                             "370 key Tab up\n"
                                             "400 key Return down\n"
                                             "401 key Return up\n") +
                                 standstill_at(500) + standstill_at(600) + standstill_at(700) +
                                 "780 key Application down\n"
                                 "800 text win\n"
                                 "820 key Application up\n";

// What the effects' golden holds besides the units and the party record: the party's inventory,
// the floor's objects (row, cell and, for an item, its count) and the floor's alarm.
std::vector<std::string> floor_effect_lines(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    std::vector<std::string> lines{"inventory " +
                                   without_line_end(e2e::dump_document(e2e::record_member(save, "items"), save.parent_path()))};
    const ovd::value_t& lowers = state["lowers"];
    for (std::size_t index = 0; index < lowers.size(); ++index) {
        const ovd::value_t& lower = lowers[index];
        const auto number = [&](std::string_view key) { return std::to_string(lower[key].view().int_or(-1)); };
        std::string line = "floor object race " + number("race") + " cell " + number("x") + "," + number("z");
        if (lower["item"].is_object())
            line += " count " + std::to_string(lower["item"]["count"].view().int_or(-1));
        lines.push_back(line);
    }
    const ovd::value_t& alert = state["alert"];
    std::string line = "alert";
    for (std::size_t index = 0; index < alert.size(); ++index) {
        std::ostringstream value;
        value << ' ' << alert[index].view().as_double(-1.0);
        line += value.str();
    }
    lines.push_back(line);
    return lines;
}

// What the party keeps of a fight: the player's level record (level, best level, experience),
// the money (game variable 3), the kinds remembered as felled and the experience noted by kind.
std::vector<std::string> reward_lines(const std::filesystem::path& save)
{
    std::vector<std::string> lines;
    for (const char* member : {"pc", "kill", "bexp"})
        lines.push_back(std::string(member) + " " +
                        without_line_end(e2e::dump_document(e2e::record_member(save, member), save.parent_path())));
    constexpr std::size_t money = 3;
    lines.push_back("money " + std::to_string(saved_game_variable(save, money)));
    return lines;
}

// A save after a fight: its units and party record, inventory, floor objects and alarm, and what
// the party keeps of the fight.
std::vector<std::string> saved_fight_lines(const std::filesystem::path& save)
{
    std::vector<std::string> lines = battle_golden_lines(save);
    std::ranges::copy(floor_effect_lines(save), std::back_inserter(lines));
    std::ranges::copy(reward_lines(save), std::back_inserter(lines));
    return lines;
}

// The effects' turns: beside the player the pickpocket robs the party, the jostler knocks the
// rest of its items onto the floor, the howler calls rats and raises the alarm, and the ooze the
// player strikes splits into halves, one of which falls. The floor script's counts of the units
// that fell (told by the "kill" event with "BtlParam" and "BtlResult"), its answer to the youkon
// a fall left (the "youkon" event with its amount in "BtlArg1"), the newest automatic save's units
// and party record, the inventory, the floor's objects and its alarm make the golden, and a second
// run gives the same saves.
TEST(ScriptSuites, TheEffectsMonstersActBesideThePlayerTheSameOnEveryRun)
{
    expect_turns_replay("battle_effects", effect_turns, "battle_effects",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_effects: ");
                            std::ranges::copy(map_event_lines(log_lines), std::back_inserter(lines));
                            std::ranges::copy(saved_fight_lines(newest), std::back_inserter(lines));
                            return lines;
                        });
}

// Player turns that strike once at what lies ahead (Return), then stay (Space with Return).
const std::string strike_then_stay_turns = std::string("ticks 600\n"
                                                       "300 key Return down\n"
                                                       "301 key Return up\n") +
                                           standstill_at(400);

// A fight to its end: the player fells the ooze half ahead of it (south), and the party keeps what
// the defeat gives, the experience, level, money and deviltry points and the kind remembered as
// felled, while the salve it carried lies on the floor where it fell. The placement, the newest
// automatic save's units, party record, inventory, floor objects and rewards make the golden, and a
// second run gives the same saves.
TEST(ScriptSuites, TheFoeThePlayerFellsLeavesItsRewardsAndItsItemTheSameOnEveryRun)
{
    expect_turns_replay("battle_fight", strike_then_stay_turns, "battle_fight",
                        suite_lines_then("battle_fight: ", saved_fight_lines));
}
// The recorded player turns of the suite "battle_capture", on the first floor with a cave
// pickpocket beside the grotto tamer: Space with Return stays four times.
const std::string capture_turns =
    "ticks 800\n" + standstill_at(300) + standstill_at(400) + standstill_at(500) + standstill_at(600);

// The capture's turns: the tamer binds the pickpocket beside it, which joins the party as a
// companion. The floor script's count of the seized and the party's companions, its answer to the
// capture (the "capture" event with the kind in "BtlArg0"), the newest automatic save's units and
// party record, the valet records and the capture counts make the golden, and a second run gives
// the same saves.
TEST(ScriptSuites, TheTamerCapturesTheMonsterBesideItTheSameOnEveryRun)
{
    expect_turns_replay("battle_capture", capture_turns, "battle_capture",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_capture: ");
                            std::ranges::copy(map_event_lines(log_lines), std::back_inserter(lines));
                            std::ranges::copy(battle_golden_lines(newest), std::back_inserter(lines));
                            for (const char* member : {"valet", "cvalet", "dung2"})
                                lines.push_back(std::string(member) + " " +
                                                without_line_end(e2e::dump_document(e2e::record_member(newest, member),
                                                                                    newest.parent_path())));
                            return lines;
                        });
}

// The recorded player turns of the suite "battle_actions", on the first floor with a grotto guard
// ahead of the player (south): X, the first action key, swaps places with it; Delete, the
// second, rallies a companion; Space with Return stays.
const std::string action_turns = std::string("ticks 700\n"
                                             "300 key X down\n"
                                             "301 key X up\n"
                                             "400 key Delete down\n"
                                             "401 key Delete up\n") +
                                 standstill_at(500);

// The party's actions: the player and the guard ahead trade cells, the player turning to face
// it, and the cave rat companion left at home is called onto the floor beside the party. The
// floor script's placements and the player's cell at the start and the end, the companions'
// count, the newest automatic save's units and party record and the valet records make the
// golden, and a second run gives the same saves.
TEST(ScriptSuites, TheActionKeysSwapThePlayerWithTheUnitAheadAndRallyACompanionTheSameOnEveryRun)
{
    expect_turns_replay("battle_actions", action_turns, "battle_actions",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_actions: ");
                            std::ranges::copy(battle_golden_lines(newest), std::back_inserter(lines));
                            lines.push_back("valet " + without_line_end(e2e::dump_document(
                                                           e2e::record_member(newest, "valet"), newest.parent_path())));
                            return lines;
                        });
}

// The recorded player turns of the suite "battle_reach": the player stands (Space with Return)
// five times while the special ranges' monsters strike.
const std::string reach_turns = "ticks 800\n" + standstill_at(300) + standstill_at(380) + standstill_at(460) +
                                standstill_at(540) + standstill_at(620);

// The special ranges' turns: two cells from the player the rumbler quakes the whole floor, the
// flicker moth strikes a random cell of its room and the stalker shade the cells around the
// party's members. The placements, the newest automatic save's units and party record make the
// golden, and a second run gives the same saves.
TEST(ScriptSuites, TheSpecialRangesMonstersStrikeThePartyTheSameOnEveryRun)
{
    expect_turns_replay("battle_reach", reach_turns, "battle_reach",
                        suite_lines_then("battle_reach: ", battle_golden_lines));
}

// The recorded player turns of the suite "battle_hazards", on the first floor with the chieftain
// ahead of the player (south), a guard behind it, the trap weaver and the cave bomber near: Space
// with Return stays once, Return strikes the chieftain three times, and Space with Return stays.
const std::string hazard_turns = std::string("ticks 800\n") + standstill_at(300) +
                                 "400 key Return down\n"
                                 "401 key Return up\n"
                                 "500 key Return down\n"
                                 "501 key Return up\n"
                                 "600 key Return down\n"
                                 "601 key Return up\n" +
                                 standstill_at(700);

// A save's units, party record, inventory, floor objects and alarm, each line headed by `head`.
std::vector<std::string> headed_floor_lines(std::string_view head, const std::filesystem::path& save)
{
    if (!std::filesystem::exists(save))
        return {std::string(head) + "no save " + save.filename().string()};
    std::vector<std::string> lines;
    for (const auto& line : battle_golden_lines(save))
        lines.push_back(std::string(head) + line);
    for (const auto& line : floor_effect_lines(save))
        lines.push_back(std::string(head) + line);
    return lines;
}

// The hazards' turns: in the first the chieftain rams the player, whose flight pushes the guard
// behind it a cell on, both losing hit points in the crash; the weaver rings itself with snares
// and the bomber tosses a bomb. Then the player fells the chieftain, the last leader of its
// side, and the side leaves at once: every enemy and bomb, and the kind-4 traps (the snares among
// them), while the items the guards carried fall where they stood. The placements, the floor
// script's counts, the automatic save of the first turn (slot 101) and the newest make the
// golden, and a second run gives the same saves.
TEST(ScriptSuites, TheHazardsLayTrapsRamThePlayerAndTheChieftainsSideLeavesWithItTheSameOnEveryRun)
{
    expect_turns_replay("battle_hazards", hazard_turns, "battle_hazards",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_hazards: ");
                            std::ranges::copy(headed_floor_lines("after the ram: ", newest.parent_path() / "save101.dat"),
                                              std::back_inserter(lines));
                            std::ranges::copy(headed_floor_lines("at the end: ", newest), std::back_inserter(lines));
                            return lines;
                        });
}

// The recorded player turns of the suite "battle_warp", on the first floor with a shift rune
// ahead of the player (south): Down held for a moment steps onto it; Space with Return stays.
const std::string warp_turns = std::string("ticks 600\n"
                                           "300 key Down down\n"
                                           "306 key Down up\n") +
                               standstill_at(400);

// The shift rune warps the party: the player stepping onto it lands on a free spot away from it,
// the companion beside. The floor script's placement and the player's cell at the start and the
// end, the newest automatic save's units, party record, inventory, floor objects and alarm make
// the golden, and a second run gives the same saves.
TEST(ScriptSuites, TheShiftRuneWarpsThePartyThatStepsOntoItTheSameOnEveryRun)
{
    expect_turns_replay("battle_warp", warp_turns, "battle_warp",
                        suite_lines_then("battle_warp: ", [](const std::filesystem::path& save) {
                            return headed_floor_lines("", save);
                        }));
}

// The traps of a save's floor (the sample's trap rows are 0x01xxxxxx), each with its row, its
// cell and whether it is still hidden (not yet ignited: the saved "ext" mark).
std::vector<std::string> saved_trap_lines(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& lowers = state["lowers"];
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < lowers.size(); ++index) {
        const ovd::value_t& lower = lowers[index];
        const std::int64_t race = lower["race"].view().int_or(-1);
        if ((race >> 24) != 1)
            continue;
        const auto number = [&](std::string_view key) { return std::to_string(lower[key].view().int_or(-1)); };
        lines.push_back("trap race " + std::to_string(race) + " cell " + number("x") + "," + number("z") + " hidden " +
                        (lower["ext"].view().bool_or(false) ? "yes" : "no"));
    }
    return lines;
}

// The player's blow sweeps the cells it strikes: the hidden snare ahead (south) is ignited and
// stays on the floor, shown, while the traps elsewhere stay hidden. The placement and the traps of
// the newest automatic save make the golden, and a second run gives the same saves.
TEST(ScriptSuites, ThePlayersBlowIgnitesTheHiddenTrapItStrikesTheSameOnEveryRun)
{
    expect_turns_replay("battle_sweep", strike_then_stay_turns, "battle_sweep",
                        suite_lines_then("battle_sweep: ", saved_trap_lines));
}

// The recorded player turns of the suite "battle_curse", on the first floor with a hex wisp
// ahead of the player (south): Space with Return stays three times.
const std::string curse_turns =
    "ticks 700\n" + standstill_at(300) + standstill_at(400) + standstill_at(500);

// The hex wisp curses the armour Ayla wears: the inventory's armour carries the curse mark. The
// placement, the newest automatic save's units, party record, inventory and floor objects make
// the golden, and a second run gives the same saves.
TEST(ScriptSuites, TheHexWispCursesTheWornArmourTheSameOnEveryRun)
{
    expect_turns_replay("battle_curse", curse_turns, "battle_curse",
                        suite_lines_then("battle_curse: ", [](const std::filesystem::path& save) {
                            return headed_floor_lines("", save);
                        }));
}

// The recorded player turns of the suite "battle_hold", on the first floor with a grotto
// strangler ahead of the player (south) and a moss crawler two cells off: Space with Return
// stays six times.
const std::string hold_turns = "ticks 900\n" + standstill_at(300) + standstill_at(380) + standstill_at(460) +
                               standstill_at(540) + standstill_at(620) + standstill_at(700);

// The strangler's grip holds the player, brought onto its cell, and the hold counts down its
// turns; when it ends the player is put down on a free cell off the strangler's, the hold gone
// from the party's conditions. The moss crawler near hides from the player meanwhile, and its
// spores then keep the player asleep until it falls: the floor ends there, with no turn driven
// after its result, and the walk leaves the dungeon. Each automatic save of the run, turn by
// turn, gives its units' condition lists and hit points and the party record; with the
// placements and the floor script's lines they make the golden, and a second run gives the same
// saves.
TEST(ScriptSuites, TheStranglersHoldEndsAfterItsTurnsAndAPlayerWhoFallsAsleepEndsTheFloorTheSameOnEveryRun)
{
    expect_turns_replay("battle_hold", hold_turns, "battle_hold",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_hold: ");
                            for (const auto& line : lines_starting(log_lines, "grotto: "))
                                lines.push_back(line);
                            const std::vector<std::filesystem::path> written(
                                std::filesystem::directory_iterator(newest.parent_path()), {});
                            for (const auto& save : automatic_saves(written))
                                for (const auto& line : battle_golden_lines(save))
                                    lines.push_back(save.stem().string() + ": " + line);
                            return lines;
                        });
}

// The sample's floor script on a broken copy of the game: the walk ends with the error line
// the data's fault gives, no floor is left behind and the suite's script goes on to its end.
TEST(ScriptSuites, ABrokenFloorEndsTheDungeonWalkWithItsErrorLineAndTheScriptGoesOn)
{
    const struct {
        const char* broken_data; // a suite of data tables only, put over "dungeon_broken"
        const char* error_line;
    } cases[] = {
        {"dungeon_no_floor", "battle\\btSystem(6352): error: floor not found. 3e9"},
        {"dungeon_bad_room", "CreateRogueMap: SplitRect error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken_data);
        e2e::sample_install_t install;
        install.add_test_archive("dungeon_broken", c.broken_data);
        const auto run = e2e::run_replay(install, until_the_script_quits, std::chrono::seconds(30));
        ASSERT_FALSE(run.exit.timed_out) << e2e::joined(run.log_lines);
        EXPECT_EQ(run.exit.status, 0) << run.exit.output;
        EXPECT_EQ(run.exit.signal, 0);
        e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
        EXPECT_TRUE(e2e::has_line_starting(run.log_lines, c.error_line)) << e2e::joined(run.log_lines);
        EXPECT_TRUE(lines_starting(run.log_lines, "grotto: floor ").empty());
        install.keep_output_of_failure();
    }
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

TEST(ScriptSuites, TheMemorySaveAScriptWritesIsReadBackAndTheSameOnEveryRun)
{
    e2e::sample_install_t first, second;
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
    const auto again = e2e::run_replay(first, tapping_return(), std::chrono::seconds(30));
    e2e::expect_normal_run(first, again);
    e2e::expect_script_passed(e2e::read_script_report(again.log_lines));
    EXPECT_EQ(runs_before(again.log_lines), std::optional<int>(1)) << e2e::joined(again.log_lines);
    EXPECT_NE(e2e::named_contents(first.saves()), saves);
    first.keep_output_of_failure();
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

} // namespace
