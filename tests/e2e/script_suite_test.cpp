// Test scripts running inside the real program on the sample game: each suite is packed into a
// test archive that replaces the entry script, reports one log line per check and quits.
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Far more ticks than a suite needs: a suite that never quits runs into the time limit.
constexpr char until_the_script_quits[] = "ticks 100000000\n";

e2e::program_run_t run_suite(const e2e::sample_install_t& install, std::string_view suite,
                             std::string_view recording = until_the_script_quits)
{
    install.add_test_archive(suite);
    return e2e::run_replay(install, recording, std::chrono::seconds(30));
}

TEST(ScriptSuites, FramesRecordedClockAndVariables)
{
    e2e::sample_install_t install;
    const auto run = run_suite(install, "frames");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();
}

TEST(ScriptSuites, ReportLinesAreReadAsChecks)
{
    const auto report = e2e::read_script_report({"start: top", "check: first: ok", "check: second: failed: 3 != 4",
                                                 "check: odd line", "checks: done"});
    ASSERT_EQ(report.checks.size(), 3u);
    EXPECT_TRUE(report.checks[0].ok);
    EXPECT_EQ(report.checks[0].name, "first");
    EXPECT_FALSE(report.checks[1].ok);
    EXPECT_EQ(report.checks[1].name, "second");
    EXPECT_EQ(report.checks[1].detail, "3 != 4");
    EXPECT_FALSE(report.checks[2].ok);
    EXPECT_TRUE(report.done);
    EXPECT_FALSE(e2e::read_script_report({"check: a: ok"}).done);
}

} // namespace
