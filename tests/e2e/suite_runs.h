#pragma once
// Running a suite of test scripts inside the program on the sample game, and reading its log.
#include "e2e/sample_run.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// The recording's head for a suite whose script quits by itself within `ticks` frames (its own
// length with room to spare): a script that never quits ends with the recording, its checks
// unfinished, instead of running into the time limit.
std::string until_the_script_quits(long ticks);

// Packs the suite into the install's test archive and runs the program on the recording.
program_run_t run_suite(const sample_install_t& install, std::string_view suite, std::string_view recording);

// A recording's line pair for a key tapped at a tick (down, up two ticks later).
std::string tap(long tick, std::string_view key);

// The recording with its pointer moves scaled from the standard window's width to `width`.
std::string with_pointer_scaled(const std::string& recording, int width);

std::vector<std::string> lines_starting(const std::vector<std::string>& lines, std::string_view start);

// A dungeon port that is not built answers with a line naming it "not available".
void expect_no_missing_port(const std::vector<std::string>& log_lines);
// A floor's start plays its first presentation to the end; a pass that does not end is logged.
void expect_first_pass_ended(const std::vector<std::string>& log_lines);

} // namespace orvane::e2e
