// The voices of a recorded fight as the program sounds them: its sound output captured in step
// with the recording's clock, and the frames at which a known line starts in it.
#include "e2e/recorded_turns.h"
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"
#include "e2e/sound_capture.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

constexpr double tick_seconds = 1.0 / 60.0;
constexpr long strike_tick = 300;

// The player's blow at the ooze half ahead (south), which fells it.
const std::string strike_turn = "ticks 420\n" + e2e::tap(strike_tick, "Return");

// The half of the suite battle_voices speaks its felled line (the strong foe's groan) when the
// player's blow fells it: the line starts exactly once, at the first frame of the tick at which
// the blow's presentation reaches its voices (49 ticks after the key, the same on every run of
// the recording), and plays whole at its own pitch under the blow's sounds and the music.
TEST(ScriptSuites, TheFoeThePlayerFellsSpeaksItsLineAtItsFrame)
{
    constexpr long felled_line_tick = strike_tick + 49;
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto capture_file = install.capture_sound();
    const auto run = e2e::run_suite(install, "battle_voices", strike_turn, e2e::recorded_turns_limit(strike_turn));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    install.keep_output_of_failure();

    const std::vector<float> capture = e2e::read_sound_capture(capture_file);
    const std::vector<float> felled_line = e2e::sample_sound("game01/voice/Mo19017.tone");
    EXPECT_EQ(e2e::sound_onset_ticks(capture, felled_line, tick_seconds, 0.7), std::vector<long>{felled_line_tick});
}

} // namespace
