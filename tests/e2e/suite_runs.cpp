#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvane::e2e {

std::string until_the_script_quits(long ticks)
{
    return "ticks " + std::to_string(ticks) + "\n";
}

program_run_t run_suite(const sample_install_t& install, std::string_view suite, std::string_view recording)
{
    install.add_test_archive(suite);
    return run_replay(install, recording);
}

std::string tap(long tick, std::string_view key)
{
    const std::string name(key);
    return std::to_string(tick) + " key " + name + " down\n" + std::to_string(tick + 2) + " key " + name + " up\n";
}

std::string with_pointer_scaled(const std::string& recording, int width)
{
    std::istringstream recorded(recording);
    std::string scaled, line;
    while (std::getline(recorded, line)) {
        std::istringstream words(line);
        std::string tick, kind;
        int x = 0, y = 0;
        if (words >> tick >> kind >> x >> y && kind == "move")
            line = tick + " move " + std::to_string(x * width / int(standard_window.width)) + " " +
                   std::to_string(y * width / int(standard_window.width));
        scaled += line + "\n";
    }
    return scaled;
}

std::vector<std::string> lines_starting(const std::vector<std::string>& lines, std::string_view start)
{
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.rfind(start, 0) == 0)
            found.push_back(line);
    return found;
}

void expect_no_missing_port(const std::vector<std::string>& log_lines)
{
    for (const auto& line : log_lines)
        EXPECT_EQ(line.find("not available"), std::string::npos) << line;
}

void expect_first_pass_ended(const std::vector<std::string>& log_lines)
{
    for (const auto& line : log_lines)
        EXPECT_EQ(line.find("the first presentation did not end"), std::string::npos) << line;
}

} // namespace orvane::e2e
