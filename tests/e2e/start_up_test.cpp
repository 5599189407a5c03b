// The program on the sample game, from start to the normal end, headless.
#include "e2e/run_expectations.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

using namespace orvane;

namespace {

using e2e::expect_normal_run;
using e2e::has_line_starting;
using e2e::joined;

// The log after its header, which names the install's own folders.
std::vector<std::string> after_header(const std::vector<std::string>& lines)
{
    const auto header_end = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& line) { return line.rfind("LogPath:", 0) == 0; });
    return header_end == lines.end() ? lines : std::vector<std::string>(header_end + 1, lines.end());
}

// No picture is compared, so the run plays in the least window.
TEST(SampleGame, RecordedRunPlaysItsInputAndEndsAfterItsTicks)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = e2e::run_replay(install, e2e::with_pointer_scaled("ticks 120\n"
                                                                       "10 move 640 360\n"
                                                                       "20 key Return down\n"
                                                                       "22 key Return up\n"
                                                                       "30 button left down\n"
                                                                       "31 button left up\n"
                                                                       "40 wheel -1\n",
                                                                       int(e2e::least_window.width)));
    expect_normal_run(install, run);
    EXPECT_TRUE(has_line_starting(run.log_lines, "@replay: 120 ticks of 0.016667 s")) << joined(run.log_lines);
    install.keep_output_of_failure();
}

TEST(SampleGame, TheScriptsStartAfterEverythingElseAndTheEntryScriptReachesItsLabels)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_replay(install, "ticks 10\n");
    expect_normal_run(install, run);
    // After the loop the scenario reset starts the game state once more, with the record kept,
    // before the script engine goes.
    const std::vector<std::string> expected = {"@replay:",        "_global: reload", "_global: init",
                                               "_global: initialized", "start: top", "start: idle",
                                               "Quit.",           "_global: reload", "_global: initialized"};
    auto line = run.log_lines.begin();
    for (const auto& start : expected) {
        line = std::find_if(line, run.log_lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        ASSERT_NE(line, run.log_lines.end()) << "no \"" << start << "\" in its place:\n" << joined(run.log_lines);
    }
}

// The system's end request ends the run at once, as a shutdown of the session does: no question,
// the orderly end with the settings written and the log closed, and no teardown after it, within
// the program's grace (past it the program ends itself by its timer, which no normal run shows).
TEST(SampleGame, AnEndSignalEndsTheRunWithoutAQuestionAtTheTitleAndOnAFloor)
{
    struct case_t {
        const char* name;
        const char* suite;
        const char* ready_line;
        const char* recording; // longer than the way to the ready line
    } const cases[] = {
        {"the title", nullptr, "start: idle", "ticks 300\n"},
        {"the first floor", "guide_floor", "grotto: floor ", "ticks 1200\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::sample_install_t install;
        if (c.suite)
            install.add_test_archive(c.suite);
        const auto run = e2e::run_until_ready(install, c.recording, c.ready_line, SIGTERM);
        EXPECT_TRUE(run.asked_to_close);
        expect_normal_run(install, run);
        // The loop's orderly end is the log's last line: no teardown after it, as when the
        // recording's own close request had ended the run.
        ASSERT_FALSE(run.log_lines.empty());
        EXPECT_EQ(run.log_lines.back(), "Quit.") << joined(run.log_lines);
        install.keep_output_of_failure();
    }
}

TEST(SampleGame, ARecordingGivesTheSameRunEveryTime)
{
    const char recording[] = "ticks 90\n"
                             "10 move 300 200\n"
                             "20 key Return down\n"
                             "21 key Return up\n"
                             "30 key Left Shift down\n" // the status overlay, so that the
                             "31 key I down\n"          // screenshots show something
                             "32 key I up\n"
                             "33 key Left Shift up\n"
                             "45 key PrintScreen down\n"
                             "46 key PrintScreen up\n";
    e2e::sample_install_t first, second;
    const auto one = e2e::run_replay(first, recording);
    const auto two = e2e::run_replay(second, recording);
    expect_normal_run(first, one);
    expect_normal_run(second, two);
    // The calendar of a recorded run starts at a fixed time and moves with its clock.
    EXPECT_TRUE(has_line_starting(one.log_lines, "Time:            2026-01-01T00:00:00+00:00")) << joined(one.log_lines);
    EXPECT_EQ(after_header(one.log_lines), after_header(two.log_lines));
    EXPECT_EQ(first.screenshots().size(), 1u);
    EXPECT_EQ(e2e::named_contents(first.screenshots()), e2e::named_contents(second.screenshots()));
    first.keep_output_of_failure();
}

// Files written through a temporary name and a move; one left behind means a write was cut.
// Files go through "MRLxxxx.tmp", settings through ".<key>.reg.XXXXXX".
std::vector<std::string> temporary_files(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".tmp" || (name.starts_with(".") && name.find(".reg.") != std::string::npos))
            found.push_back(entry.path().string());
    }
    return found;
}

std::size_t dialogs_shown(const std::string& output)
{
    std::size_t count = 0;
    for (auto at = output.find("win: dialog "); at != std::string::npos; at = output.find("win: dialog ", at + 1))
        ++count;
    return count;
}

TEST(SampleGame, AKilledRunLeavesNothingDamagedAndTheNextStartShowsTheNotice)
{
    e2e::sample_install_t install;
    const auto killed = e2e::run_until_ready(install, "ticks 300\n", "@replay:", SIGKILL);
    ASSERT_TRUE(killed.asked_to_close) << killed.exit.output;
    EXPECT_EQ(killed.exit.signal, SIGKILL);
    EXPECT_EQ(install.main_setting("SafetyQuit"), std::optional<std::uint32_t>(1));
    EXPECT_EQ(install.main_setting("ConnectNetwork"), std::optional<std::uint32_t>(0));
    EXPECT_EQ(temporary_files(install.home()), std::vector<std::string>{});

    // What writes cut off at other moments leave behind: the log's and a save's temporaries
    // and the settings' own. The next start removes them all.
    const auto settings_folder = install.home() / ".config" / "MarlinnWorks" / "lorvik_1_trial";
    for (const auto& left : {install.write_folder() / "MRL1A2B.tmp", install.write_folder() / "save" / "MRL0003.tmp",
                             settings_folder / ".main.reg.q7Xk2P"}) {
        std::filesystem::create_directories(left.parent_path());
        test::write_file_bytes(left, "cut off");
    }
    ASSERT_EQ(temporary_files(install.home()).size(), 3u);

    // The notice's start button; the run then goes on as any other.
    ::setenv("ORVANE_DIALOG_ANSWERS", "1", 1);
    const auto again = e2e::run_replay(install, "ticks 30\n");
    ::unsetenv("ORVANE_DIALOG_ANSWERS");
    expect_normal_run(install, again);
    EXPECT_EQ(temporary_files(install.home()), std::vector<std::string>{});
    // One dialog more than a clean start shows: the notice.
    EXPECT_EQ(dialogs_shown(again.exit.output), dialogs_shown(killed.exit.output) + 1) << again.exit.output;
    install.keep_output_of_failure();
}

} // namespace
