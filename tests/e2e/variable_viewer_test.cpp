// The developers' variable viewer opened in the running program by typing its command.
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

namespace {

// The viewer stays open over the scene for the frames after the command.
constexpr char viewer_command[] = "ticks 150\n"
                                  "10 move 640 360\n"
                                  "20 text checkvar\n"
                                  "60 move 100 100\n"
                                  "70 button left down\n"
                                  "71 button left up\n";

TEST(VariableViewer, TypingItsCommandOpensItBesideTheRunningScene)
{
    e2e::sample_install_t install;
    install.add_test_archive("idle");
    const auto run = e2e::run_replay(install, viewer_command);
    e2e::expect_normal_run(install, run);
    const std::string& output = run.exit.output;
    EXPECT_EQ(output.find("win: modeless dialog \"Value List\" opened"), output.rfind("win: modeless dialog \"Value List\" opened"))
        << "opened once";
    EXPECT_NE(output.find("win: modeless dialog \"Value List\" opened"), std::string::npos) << output;
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(VariableViewer, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"idle", viewer_command, 150}), e2e::road_name);

} // namespace
