// The sample dungeon walked by its floor script inside the real program: the whole walk and
// its saves, the developers' words that dump and end a floor, and broken floors.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "images/golden_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

using e2e::expect_first_pass_ended;
using e2e::expect_no_missing_port;
using e2e::lines_starting;
using e2e::run_suite;
using e2e::until_the_script_quits;

// The suite checks the bindings around one floor, then walks the sample dungeon from its first
// floor to its last by the sample's floor script, one "floor:" line a floor, without a frame
// between one floor's start and the next floor's set-up; then it loads the automatic save of
// the walk's second floor, and the floor script rebuilds that floor from it. A second run of the same recording
// gives the same floors and the same automatic save; it runs in the same program folder, from a
// fresh write folder, since a save names its scripts by their path. No picture is compared, so
// both runs play in the least window.
TEST(ScriptSuites, TheSampleDungeonIsWalkedFromItsFirstFloorToItsLastTheSameOnEveryRun)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto one = run_suite(install, "dungeon", until_the_script_quits(500));
    e2e::expect_normal_run(install, one);
    e2e::expect_script_passed(e2e::read_script_report(one.log_lines));
    expect_no_missing_port(one.log_lines);
    expect_first_pass_ended(one.log_lines);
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
    const auto two = e2e::run_replay(install, until_the_script_quits(500));
    e2e::expect_normal_run(install, two);
    EXPECT_EQ(lines_starting(two.log_lines, "floor: "), floors);
    EXPECT_TRUE(e2e::named_contents(install.saves()) == saves) << "the second run's saves differ";
    install.keep_output_of_failure();
}

// The developers' words on the sample dungeon's first floor: with the Applications key held,
// "log" writes the "@LOG" status line and the floor dump, whose unit and floor-object lines are
// the golden's for the fixed run seeds; "next" then ends the floor behind its "@NEXT" line. The
// program closes at the recording's end. No picture is compared, so it plays in the least window.
constexpr char floor_dump_words[] = "ticks 900\n"
                                    "5 key Application down\n"
                                    "10 text log\n"
                                    "600 text next\n"
                                    "700 key Application up\n";

TEST(ScriptSuites, DevelopersWordsDumpTheFloorAndEndIt)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = run_suite(install, "developer_words", floor_dump_words);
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
    e2e::use_least_window(install);
    const auto run = run_suite(install, "developer_words",
                               "ticks 1000\n"
                               "5 key Application down\n"
                               "300 text next\n"
                               "500 text 6f\n"
                               "700 text next\n"
                               "800 key Application up\n");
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

// The sample floor's look under the settings that shape it, one short run each from the same
// seeds: with the water's reflection, the glare and the shadow map (the game's defaults), and
// with none of them. The floor's background, sky, shared effects and shadow map load without an
// error line, and the two pictures differ.
TEST(ScriptSuites, TheSampleFloorIsDrawnWithAndWithoutItsReflectionGlareAndShadows)
{
    const struct {
        const char* golden;
        std::uint32_t on; // ReflectLevel, GlareEnable and ShadowEnable
    } cases[] = {{"dungeon_floor_effects", 1}, {"dungeon_floor_plain", 0}};
    std::vector<tools::rgba_image_t> pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        e2e::sample_install_t install;
        e2e::use_small_window(install);
        for (const char* name : {"ReflectLevel", "GlareEnable", "ShadowEnable"})
            install.set_main_setting(name, c.on);
        const auto run = run_suite(install, "developer_words",
                                   "ticks 240\n"
                                   "200 key PrintScreen down\n"
                                   "201 key PrintScreen up\n");
        e2e::expect_normal_run(install, run);
        for (const char* failure : {"PrepareFieldResources", "D3DEffect::", "CShadowMap::", "D3DTexture::"})
            EXPECT_TRUE(lines_starting(run.log_lines, failure).empty()) << failure << "\n" << e2e::joined(run.log_lines);
        const auto shots = install.screenshots();
        ASSERT_EQ(shots.size(), 1u) << e2e::joined(run.log_lines);
        pictures.push_back(e2e::read_screenshot(shots[0]));
        e2e::expect_matches_golden(pictures.back(), c.golden);
        install.keep_output_of_failure();
    }
    const auto difference =
        tools::compare_golden(tools::golden_from_image(pictures[0], tools::default_golden_cell),
                              tools::golden_from_image(pictures[1], tools::default_golden_cell),
                              tools::default_golden_tolerance);
    EXPECT_FALSE(difference.matches()) << "the settings left the floor as it was";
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
        const auto run = e2e::run_replay(install, until_the_script_quits(300));
        ASSERT_FALSE(run.exit.timed_out) << e2e::joined(run.log_lines);
        EXPECT_EQ(run.exit.status, 0) << run.exit.output;
        EXPECT_EQ(run.exit.signal, 0);
        e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
        EXPECT_TRUE(e2e::has_line_starting(run.log_lines, c.error_line)) << e2e::joined(run.log_lines);
        EXPECT_TRUE(lines_starting(run.log_lines, "grotto: floor ").empty());
        install.keep_output_of_failure();
    }
}

// Under the sanitizers the developers' words run once; the walk and the broken floors run whole as
// the tests above.
INSTANTIATE_TEST_SUITE_P(DeveloperWords, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"developer_words", floor_dump_words, 900}),
                         e2e::road_name);

} // namespace
