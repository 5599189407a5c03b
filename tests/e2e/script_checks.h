#pragma once
#include <string>
#include <vector>

namespace orvane::e2e {

// What a test script inside the program reports, one log line per check:
//   "check: <name>: ok"  or  "check: <name>: failed: <detail>"
// and "checks: done" once it has run to its end.
struct script_check_t {
    std::string name;
    bool ok = false;
    std::string detail;
};

struct script_report_t {
    std::vector<script_check_t> checks;
    bool done = false;
};

script_report_t read_script_report(const std::vector<std::string>& log_lines);

// Adds a test failure per failed check, and one when the script did not finish or reported no check.
void expect_script_passed(const script_report_t& report);

} // namespace orvane::e2e
