#include "e2e/script_checks.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orvane::e2e {

script_report_t read_script_report(const std::vector<std::string>& log_lines)
{
    constexpr std::string_view check_prefix = "check: ";
    constexpr std::string_view failed_marker = ": failed: ";
    constexpr std::string_view ok_marker = ": ok";
    script_report_t report;
    for (const std::string& line : log_lines) {
        if (line == "checks: done") {
            report.done = true;
            continue;
        }
        if (line.rfind(check_prefix, 0) != 0)
            continue;
        const std::string_view rest = std::string_view(line).substr(check_prefix.size());
        script_check_t check;
        if (const auto failed = rest.find(failed_marker); failed != std::string_view::npos) {
            check.name = rest.substr(0, failed);
            check.detail = rest.substr(failed + failed_marker.size());
        } else if (rest.size() >= ok_marker.size() && rest.substr(rest.size() - ok_marker.size()) == ok_marker) {
            check.name = rest.substr(0, rest.size() - ok_marker.size());
            check.ok = true;
        } else {
            check.name = rest;
            check.detail = "neither ok nor failed";
        }
        report.checks.push_back(std::move(check));
    }
    return report;
}

void expect_script_passed(const script_report_t& report)
{
    EXPECT_TRUE(report.done) << "the test script did not reach its end";
    EXPECT_FALSE(report.checks.empty()) << "the test script reported no check";
    for (const auto& check : report.checks)
        EXPECT_TRUE(check.ok) << check.name << ": " << check.detail;
}

} // namespace orvane::e2e
