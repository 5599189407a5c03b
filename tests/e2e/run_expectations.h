#pragma once
#include "e2e/sample_run.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

std::string joined(const std::vector<std::string>& lines);
// Files by name with their bytes, to compare what two runs wrote.
std::map<std::string, std::string> named_contents(const std::vector<std::filesystem::path>& files);
bool has_line_starting(const std::vector<std::string>& lines, std::string_view start);
// Save files by name without the thumbnails (".bmp") beside them: a thumbnail is the picture of
// the window the run played in.
std::map<std::string, std::string> without_thumbnails(std::map<std::string, std::string> saves);
// A run's log lines past the machine's description at its head (free disc space, the
// installation's folders, the display and the window's size), which runs in other folders or
// windows tell apart.
std::vector<std::string> past_machine_description(const std::vector<std::string>& log_lines);

// What every run that ended normally shows: a clean exit, the log header and no fault in the
// log (no line reporting an error or a file not found), and the crash guard cleared.
void expect_normal_run(const sample_install_t& install, const program_run_t& run);

} // namespace orvane::e2e
