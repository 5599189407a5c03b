// The sample dungeon on screen: the presentation suite's first floor, laid out by its floor
// script, played from one recording of the player's turns and checked in screenshots at fixed
// ticks: the floor before the first turn, a blow and the foe it fells, two moss clumps merging,
// the floor darkened under the alarm, the item picked up while the taunter's jeer drains the player
// under a red column, the stable log, the operation guide, the radar after End, and the floor-exit
// question answered No.
#include "e2e/child_process.h"
#include "e2e/golden_check.h"
#include "e2e/recorded_turns.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

// The player's turns: the fight, the item picked up, the stable log, the operation guide, the
// radar and the floor-exit question (tests/e2e/recordings, which the frame benchmark plays too).
std::string presentation_turns()
{
    return test::read_file_bytes(std::filesystem::path(ORVANE_E2E_RECORDINGS) / "presentation_turns.txt");
}

// The screenshots' ticks on the recording and their goldens' names, in time order.
struct shot_t {
    long tick;
    std::string_view golden;
};
constexpr shot_t presentation_shots[] = {
    {480, "presentation_start"},      {518, "presentation_attack"},      {630, "presentation_fallen"},
    {771, "presentation_combine"},    {780, "presentation_dark_alarm"},  {1050, "presentation_pick_up"},
    {1310, "presentation_log"},       {1610, "presentation_guide"},      {1910, "presentation_radar"},
    {2300, "presentation_question"},  {2600, "presentation_stays"},
};

TEST(PresentationSuite, TheSampleFloorShowsItsUnitsHudLogAndRadarThroughTheTurns)
{
    std::string recording = presentation_turns();
    std::vector<std::string_view> goldens;
    for (const shot_t& shot : presentation_shots) {
        recording = e2e::with_screenshot_at(shot.tick, recording);
        goldens.push_back(shot.golden);
    }
    const std::vector<std::string> log_lines = e2e::expect_turns_replay(
        "presentation", recording, "presentation", e2e::suite_lines_then("presentation: ", e2e::battle_golden_lines),
        goldens);
    // Every presentation entry the run calls has an answer of the program's own: the log names
    // none that was left to the null answers.
    EXPECT_EQ(e2e::lines_starting(log_lines, "presentation entry without an answer: "), std::vector<std::string>{});
}

// The sample's text table with two faults, put beside the program as a loose file, which wins
// over the archive's: the stable log's heading (group 0, 33) holds conversions that a formatter
// would read arguments for, and the pad rule 2 (group 7) a pattern that does not compile; a
// second rule, 1, stays sound.
constexpr std::string_view hostile_heading = "Log %s%n%x%p%ls";

void put_loose_text_table_with_faults(const e2e::sample_install_t& install)
{
    std::string table = test::read_file_bytes(std::filesystem::path(ORVANE_SAMPLE_DATA) / "game00/data/btText.json");
    const auto replace = [&](std::string_view from, std::string_view to) {
        const std::size_t at = table.find(from);
        if (at == std::string::npos)
            throw std::runtime_error("the sample's text table has no " + std::string(from));
        table.replace(at, from.size(), to);
    };
    replace(R"("33": "Battle log - %d messages")", R"("33": ")" + std::string(hostile_heading) + R"(")");
    replace(R"("2": "\\bB3\\b")", R"("1": "\\bB1\\b", "2": "(B3")");
    const std::filesystem::path source = install.program_folder() / "btText.json";
    test::write_file_bytes(source, table);
    std::filesystem::create_directories(install.program_folder() / "data");
    const e2e::exit_t compiled =
        e2e::run_to_end({ORVANE_DATA_TOOL, "compile-document", source.string(),
                         (install.program_folder() / "data" / "btText.dat").string()},
                        e2e::current_environment(), std::chrono::seconds(30));
    std::filesystem::remove(source);
    if (compiled.status != 0)
        throw std::runtime_error("the data tool cannot compile the text table: " + compiled.output);
}

// The presentation's floor in the smaller window (960 x 540, the second size), with the loose
// text table's faults: before the first turn; once the player's blow (Return) and the foes'
// answers have played, the stable log opened by the wheel (its heading shows the hostile text as
// it stands) and, after Escape, F2's operation guide (the keys' texts without the broken rule).
// The run ends normally with the suite's checks passed; the one log line about the broken rule
// names it, and no line reports an error.
TEST(PresentationSuite, TheSmallerWindowShowsTheFloorAndBadTextsLoseOnlyTheirOwnPart)
{
    e2e::sample_install_t install;
    install.set_main_setting("ScreenWidth", 960);
    install.set_main_setting("ScreenHeight", 540);
    put_loose_text_table_with_faults(install);
    std::string recording = "ticks 1120\n" + e2e::tap(500, "Return") + "900 wheel 1\n" + e2e::tap(1000, "Escape") +
                            e2e::tap(1020, "F2");
    for (const long tick : {1080L, 960L, 480L})
        recording = e2e::with_screenshot_at(tick, recording);
    const auto run = e2e::run_suite(install, "presentation", recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto broken_rule = std::count_if(run.log_lines.begin(), run.log_lines.end(), [](const std::string& line) {
        return line.find("key-text rule") != std::string::npos;
    });
    EXPECT_EQ(broken_rule, 1) << e2e::joined(run.log_lines);
    EXPECT_TRUE(e2e::has_line_starting(run.log_lines, "Interface::key_texts: the key-text rule 2 does not compile"))
        << e2e::joined(run.log_lines);
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"presentation_960_start", "presentation_960_log", "presentation_960_guide"});
    install.keep_output_of_failure();
}

// Under the sanitizers the turns play once, up to the item picked up: the fight, the fallen foe,
// the merging moss and the alarm's darkening have run by then. The smaller window's run with the
// broken texts plays whole there too.
INSTANTIATE_TEST_SUITE_P(PresentationSuite, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"presentation", presentation_turns(), 1100}),
                         e2e::road_name);

} // namespace


