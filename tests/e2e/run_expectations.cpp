#include "e2e/run_expectations.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace orvane::e2e {

namespace {

// A line that reports a fault: an error of any part of the program, or a file it did not find
// (every file the program asks for should be in the sample game).
bool reports_fault(std::string line)
{
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return line.find("error") != std::string::npos || line.find("file not found") != std::string::npos;
}

} // namespace

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

std::map<std::string, std::string> named_contents(const std::vector<std::filesystem::path>& files)
{
    std::map<std::string, std::string> named;
    for (const auto& file : files)
        named[file.filename().string()] = test::read_file_bytes(file);
    return named;
}

bool has_line_starting(const std::vector<std::string>& lines, std::string_view start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

std::map<std::string, std::string> without_thumbnails(std::map<std::string, std::string> saves)
{
    std::erase_if(saves, [](const auto& save) { return save.first.ends_with(".bmp"); });
    return saves;
}

std::vector<std::string> past_machine_description(const std::vector<std::string>& log_lines)
{
    return std::vector<std::string>(std::find(log_lines.begin(), log_lines.end(), "[DirectInput]"), log_lines.end());
}

void expect_normal_run(const sample_install_t& install, const program_run_t& run)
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

} // namespace orvane::e2e
