// The program on the sample game, from start to the normal end, headless.
#include "e2e/sample_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace orvane;

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

bool has_line_starting(const std::vector<std::string>& lines, std::string_view start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// A line that reports a fault: an error of any part of the program, or a file it did not find
// (every file the program asks for should be in the sample game).
bool reports_fault(std::string line)
{
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return line.find("error") != std::string::npos || line.find("file not found") != std::string::npos;
}

// What every run that ended normally shows: a clean exit, the log header and no fault in the
// log, and the crash guard cleared.
void expect_normal_run(const e2e::sample_install_t& install, const e2e::program_run_t& run)
{
    ASSERT_FALSE(run.exit.timed_out) << run.exit.output << joined(run.log_lines);
    EXPECT_EQ(run.exit.signal, 0);
    EXPECT_EQ(run.exit.status, 0) << run.exit.output;
    const auto& log = run.log_lines;
    EXPECT_TRUE(has_line_starting(log, "[Information]")) << joined(log);
    EXPECT_TRUE(has_line_starting(log, "ExecutePath:     " + (install.program_folder() / "lorvik_1").string()))
        << joined(log);
    EXPECT_TRUE(has_line_starting(log, "WritePath:       " + install.write_folder().string())) << joined(log);
    EXPECT_TRUE(has_line_starting(log, "LogPath:         " + install.log_file().string())) << joined(log);
    for (const auto& line : log)
        EXPECT_FALSE(reports_fault(line)) << line;
    EXPECT_EQ(install.main_setting("SafetyQuit"), std::optional<std::uint32_t>(0));
}

TEST(SampleGame, RecordedRunPlaysItsInputAndEndsAfterItsTicks)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_replay(install, "ticks 120\n"
                                              "10 move 640 360\n"
                                              "20 key Return down\n"
                                              "22 key Return up\n"
                                              "30 button left down\n"
                                              "31 button left up\n"
                                              "40 wheel -1\n");
    expect_normal_run(install, run);
    EXPECT_TRUE(has_line_starting(run.log_lines, "@replay: 120 ticks of 0.016667 s")) << joined(run.log_lines);
}

TEST(SampleGame, TheScriptsStartAfterEverythingElseAndTheEntryScriptReachesItsLabels)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_replay(install, "ticks 10\n");
    expect_normal_run(install, run);
    const std::vector<std::string> expected = {"@replay:",        "_global: reload", "_global: init",
                                               "_global: initialized", "start: top", "start: idle",
                                               "Quit."};
    auto line = run.log_lines.begin();
    for (const auto& start : expected) {
        line = std::find_if(line, run.log_lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        ASSERT_NE(line, run.log_lines.end()) << "no \"" << start << "\" in its place:\n" << joined(run.log_lines);
    }
}

TEST(SampleGame, EndsThroughTheDesktopCloseRequest)
{
    e2e::sample_install_t install;
    // A recording far longer than the test; its log line comes once the main window is up.
    const auto run = e2e::run_until_ready(install, "ticks 100000000\n", "@replay:");
    EXPECT_TRUE(run.asked_to_close);
    expect_normal_run(install, run);
}

} // namespace
