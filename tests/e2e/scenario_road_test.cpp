// The sample scene under recorded input: its road from the title through the choice and the
// backlog to a save that loads back, a broken copy of it, and the system, save and load menus
// over a scene.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

using e2e::lines_starting;
using e2e::run_suite;
using e2e::with_pointer_scaled;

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

// The sample game's road, one recording on a fresh install: the title's "はじめから" with keys;
// the prologue's pages left by Return, a click in the message window and a wheel notch towards
// the player; the second answer of the choice; the backlog opened by a notch away from the
// player, dumped (Shift+Print Screen), shot and closed; a save into slot 2 through the system
// menu and the save menu, then a dump and a shot; the rest of the scene and, back on the title,
// "つづきから" and slot 2 through the load menu; a dump and a shot of the loaded page. The
// recording is one of tests/e2e/recordings; in a window of another width than 1280 its pointer
// moves are scaled with it.
e2e::program_run_t run_scenario_road(const e2e::sample_install_t& install, std::string_view recording_name,
                                     e2e::window_size_t window)
{
    e2e::use_window(install, window);
    const std::string recorded = test::read_file_bytes(std::filesystem::path(ORVANE_E2E_RECORDINGS) / recording_name);
    // The road takes 1,780 frames with the scene's staff roll.
    return run_suite(install, "scenario", with_pointer_scaled(recorded, int(window.width)));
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

// The road's screenshots in the small window: the backlog, the saved page and the loaded one.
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
    const auto run = run_scenario_road(install, "scenario_road.txt", e2e::small_window);
    expect_road_results(install, run);
    expect_road_pictures(install);
    install.keep_output_of_failure();
}

// The loaded page's screenshot against the saved page's, in the window the road played in.
void expect_loaded_page_as_saved(const e2e::sample_install_t& install)
{
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 3u);
    try {
        e2e::expect_same_picture(e2e::read_screenshot(shots[2]), e2e::read_screenshot(shots[1]),
                                 "the loaded page against the saved one");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

// The road played with other input than the keys and pointer of the standard one gives its
// state: its pictures are the standard road's, so it plays in the least window, a sixteenth of
// the standard one's drawing.
void expect_road_with_other_input(std::string_view recording_name)
{
    e2e::sample_install_t install;
    const auto run = run_scenario_road(install, recording_name, e2e::least_window);
    expect_road_results(install, run);
    expect_loaded_page_as_saved(install);
    install.keep_output_of_failure();
}

// The same road with every key and button tapped between two frames (its press and release
// both before the next frame reads the input): each tap still moves the menus' cursors, decides
// their items and leaves the pages, from the title through the system menu and the save to the
// load.
TEST(ScriptSuites, TheSampleSceneRunsTheSameRoadWithTapsShorterThanAFrame)
{
    expect_road_with_other_input("scenario_road_taps.txt");
}

// The road's recording from tick `first` to before tick `end`, its ticks counted from `first`.
std::string road_part(std::uint64_t first, std::uint64_t end)
{
    std::istringstream recorded(test::read_file_bytes(std::filesystem::path(ORVANE_E2E_RECORDINGS) / "scenario_road.txt"));
    std::string part = "ticks " + std::to_string(end - first) + "\n", line;
    while (std::getline(recorded, line)) {
        std::istringstream words(line);
        std::uint64_t tick = 0;
        std::string rest;
        if (words >> tick && tick >= first && tick < end && std::getline(words, rest))
            part += std::to_string(tick - first) + rest + "\n";
    }
    return part;
}

TEST(ScriptSuites, ASaveOfTheSampleSceneLoadsInTheGameMovedToAnotherFolder)
{
    // The road up to its save into slot 2 and the dump after it; then, in the moved game, the
    // title's "つづきから", slot 2 and Yes, and a dump of the loaded page. No picture is
    // compared, so both runs play in the least window.
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const int width = int(e2e::least_window.width);
    const auto saved = run_suite(install, "scenario", with_pointer_scaled(road_part(0, 830), width));
    e2e::expect_normal_run(install, saved);
    const auto saved_dumps = state_dumps(saved.log_lines);
    const auto saved_readings = lines_starting(saved.log_lines, "readings: ");
    ASSERT_EQ(saved_dumps.size(), 2u) << e2e::joined(saved.log_lines);
    ASSERT_EQ(saved_readings.size(), 1u) << e2e::joined(saved.log_lines);

    install.move_game_elsewhere();
    const auto loaded = e2e::run_replay(install, with_pointer_scaled(road_part(1460, 1740), width));
    e2e::expect_normal_run(install, loaded);
    e2e::expect_script_passed(e2e::read_script_report(loaded.log_lines));
    EXPECT_EQ(lines_starting(loaded.log_lines, "readings: "), saved_readings) << e2e::joined(loaded.log_lines);
    const auto loaded_dumps = state_dumps(loaded.log_lines);
    ASSERT_EQ(loaded_dumps.size(), 1u) << e2e::joined(loaded.log_lines);
    EXPECT_EQ(loaded_dumps[0], saved_dumps[1]);
    for (const auto& line : loaded.log_lines)
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    install.keep_output_of_failure();
}

// The road's screenshots in a 960 x 540 window: their own goldens, and the scene above the
// message window as the small window's picture scaled. (The window's text and top edge follow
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
        e2e::expect_scales_to_golden(saved, "scenario_saved", 16);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(ScriptSuites, TheSampleSceneRoadGivesTheSameStateInASmallerWindowAndItsPicturesScale)
{
    e2e::sample_install_t install;
    const auto run = run_scenario_road(install, "scenario_road.txt", {960, 540});
    expect_road_results(install, run);
    expect_scaled_road_pictures(install);
    install.keep_output_of_failure();
}

TEST(ScriptSuites, TheSampleSceneRoadPlaysTheSameWithAGamePad)
{
    expect_road_with_other_input("scenario_road_pad.txt");
}

// Whether a line holds every one of the texts.
bool has_line_with(const std::vector<std::string>& lines, std::initializer_list<std::string_view> texts)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(texts.begin(), texts.end(), [&](std::string_view text) { return line.find(text) != std::string::npos; });
    });
}

const std::string broken_scene_recording = "ticks 400\n5 move 100 100\n"
                                           "70 key Down down\n71 key Down up\n80 key Return down\n81 key Return up\n";

TEST(ScriptSuites, ABrokenSceneWithMissingPicturesAndVoiceLogsItsFaultsAndTheGameRunsOn)
{
    // The title's "はじめから" enters the broken copy of the scene; the recording's close request
    // ends the run. No picture is compared, so the run plays in the least window.
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    install.add_test_archive("broken_scene");
    const auto run = e2e::run_replay(install, with_pointer_scaled(broken_scene_recording, int(e2e::least_window.width)));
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

const std::string system_menu_recording = e2e::until_the_script_quits(1000) +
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
                                          "500 key Y down\n501 key Y up\n";

TEST(ScriptSuites, TheSystemMenuOpensOverTheStillSceneClosesOnCancelKeepsTheGameOnNoToQuitAndReturnsToTheTitleOnYes)
{
    // The ticks the suite's script expects.
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = run_suite(install, "system_menu", system_menu_recording);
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
const std::string saving_into_slot_2 = e2e::until_the_script_quits(1100) +
                                       "60 key F6 down\n61 key F6 up\n"
                                       "80 key Return down\n81 key Return up\n"
                                       "100 key Down down\n101 key Down up\n"
                                       "110 key Down down\n111 key Down up\n"
                                       "130 key Return down\n131 key Return up\n"
                                       "160 key Return down\n161 key Return up\n";

const std::string save_menu_recording = saving_into_slot_2 +
                                        "200 key Return down\n201 key Return up\n"
                                        "240 key Return down\n241 key Return up\n"
                                        "280 key F6 down\n281 key F6 up\n"
                                        "300 key Down down\n301 key Down up\n"
                                        "310 key Return down\n311 key Return up\n"
                                        "320 key Down down\n321 key Down up\n"
                                        "330 key Down down\n331 key Down up\n"
                                        "350 key Return down\n351 key Return up\n"
                                        "380 key Y down\n381 key Y up\n";

TEST(ScriptSuites, ASlotSavedThroughTheSaveMenuIsLoadedBackThroughTheLoadMenu)
{
    // The ticks the suite's script expects. No picture is compared, so the run plays in the
    // least window.
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = run_suite(install, "save_menu", save_menu_recording);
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

const std::string save_operations_recording = saving_into_slot_2 +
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
                                              "540 key Return down\n541 key Return up\n";

TEST(ScriptSuites, ASaveDraggedOntoAnEmptySlotIsCopiedTheCopyDeletedWithTheDeleteKeyAndTheBinAsksFirst)
{
    // The ticks the suite's script expects. The load menu's slots are 450 × 110 pixels from
    // (255, 115) at 1280 × 720, five to a column: slot 2 is centred on (480, 390), slot 6 on
    // (930, 280).
    e2e::sample_install_t install;
    const auto run = run_suite(install, "save_operations", save_operations_recording);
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

const std::string quick_save_recording = e2e::until_the_script_quits(800) +
                                         "90 key PrintScreen down\n91 key PrintScreen up\n"
                                         "98 key Left Alt down\n100 key F10 down\n101 key F10 up\n103 key Left Alt up\n"
                                         "130 key Return down\n131 key Return up\n"
                                         "170 key Return down\n171 key Return up\n"
                                         "200 key PrintScreen down\n201 key PrintScreen up\n"
                                         "218 key Left Alt down\n220 key F10 down\n221 key F10 up\n223 key Left Alt up\n"
                                         "250 key Y down\n251 key Y up\n"
                                         "350 key PrintScreen down\n351 key PrintScreen up\n"
                                         "380 key Return down\n381 key Return up\n";

TEST(ScriptSuites, AQuickLoadBringsBackTheQuickSavedPageWithItsSpeakerAndPictures)
{
    // The launcher's start, then the menu bar's "クイックセーブ" and "クイックロード".
    const e2e::dialog_answers_t answers("1,41001,41000");
    e2e::sample_install_t install;
    // The ticks the suite's script expects.
    const auto run = run_suite(install, "quick_save", quick_save_recording);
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

// Under the sanitizers the suites' recordings play once, whole: each ends within a few hundred
// frames. The scene's road runs whole as the test above.
INSTANTIATE_TEST_SUITE_P(
    SceneSuites, SanitizedRoad,
    testing::Values(e2e::sanitized_road_t{"broken_scene", broken_scene_recording, 400},
                    e2e::sanitized_road_t{"system_menu", system_menu_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"save_menu", save_menu_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"save_operations", save_operations_recording, e2e::whole_recording},
                    e2e::sanitized_road_t{"quick_save", quick_save_recording, e2e::whole_recording, "1,41001,41000"}),
    e2e::road_name);

} // namespace
