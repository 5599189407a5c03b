// A choice on the launcher's settings page, answered as a person would, and the starts after it.
#include "e2e/run_expectations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace orvane;

namespace {

constexpr char settings_tab[] = "12701";
constexpr char full_screen_box[] = "1272";
constexpr char full_screen_line[] = "Changed fullscreen mode: 1280x720";

// The start button is pressed for nobody once the game's archives are read; the stored choice
// is what every later start reads (the settings page's own tests show it loaded).
TEST(LauncherSettings, FullScreenChosenInTheLauncherIsStoredAndTheDeviceStartsInIt)
{
    e2e::sample_install_t install;
    const e2e::dialog_answers_t answers((std::string(settings_tab) + "," + full_screen_box).c_str());
    const auto run = e2e::run_replay(install, "ticks 10\n");
    e2e::expect_normal_run(install, run);
    EXPECT_TRUE(e2e::has_line_starting(run.log_lines, full_screen_line)) << e2e::joined(run.log_lines);
    EXPECT_EQ(install.main_setting("Fullscreen"), 1u);
    install.keep_output_of_failure();
}

} // namespace
