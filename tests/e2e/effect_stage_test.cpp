// The effect stage of the recorded runs: numbered effects played alone. Until the id table fills
// the factory's handlers, playing every id leaves the screen and the log as they were.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace orvane;

namespace {

TEST(EffectStage, PlayingEveryIdLeavesTheScreenAndTheLogAsTheyWere)
{
    e2e::sample_install_t install;
    const auto run = e2e::run_suite(install, "effects",
                                    std::string(e2e::until_the_script_quits) +
                                        "60 key PrintScreen down\n"
                                        "61 key PrintScreen up\n"
                                        "120 key PrintScreen down\n"
                                        "121 key PrintScreen up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));

    const auto playing = std::find(run.log_lines.begin(), run.log_lines.end(), "effects: playing");
    ASSERT_NE(playing, run.log_lines.end());
    ASSERT_NE(std::next(playing), run.log_lines.end());
    EXPECT_EQ(*std::next(playing), "effects: played") << "nothing is logged while the ids play";

    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 2u);
    try {
        const auto before = e2e::read_screenshot(shots[0]);
        const auto after = e2e::read_screenshot(shots[1]);
        // The stage's own background, not the title or the scenario beneath it.
        EXPECT_EQ(before.pixel(640, 360) >> 8, 0x203040u);
        EXPECT_EQ(before.pixels, after.pixels);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

} // namespace
