// The voices of a recorded fight as the program sounds them: its sound output captured in step
// with the recording's clock, and the frames at which a known line starts in it.
#include "e2e/recorded_turns.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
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

// The player's blow at the ooze half ahead (south), which fells it; with `hurried`, left Ctrl,
// the fast-forward key, is held from just after the blow's key until the turn has played.
std::string strike_turn(bool hurried)
{
    std::string turn = "ticks 420\n" + e2e::tap(strike_tick, "Return");
    if (hurried)
        turn += std::to_string(strike_tick + 3) + " key Left Ctrl down\n" + std::to_string(strike_tick + 80) +
                " key Left Ctrl up\n";
    return turn;
}

// The half of the suite battle_voices speaks its felled line (the strong foe's groan) when the
// player's blow fells it: the line starts exactly once, at the first frame of the tick at which
// the blow's presentation reaches its voices (49 ticks after the key, the same on every run of
// the recording), and plays whole at its own pitch under the blow's sounds and the music. With
// fast-forwarding allowed in the options and the key held, the presentation reaches the line
// sooner (12 ticks after the key), and the line still plays at its own pitch and length.
TEST(ScriptSuites, TheFoeThePlayerFellsSpeaksItsLineAtItsFrameAlsoWhenTheTurnIsFastForwarded)
{
    const struct {
        bool hurried;
        long line_tick;
    } cases[] = {{false, strike_tick + 49}, {true, strike_tick + 12}};
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto capture_file = install.capture_sound();
    const std::vector<float> felled_line = e2e::sample_sound("game01/voice/Mo19017.tone");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hurried ? "fast-forwarded" : "at its own pace");
        install.set_main_setting("BtlSkipEnable", row.hurried ? 1 : 0);
        const std::string turn = strike_turn(row.hurried);
        const auto run = e2e::run_suite(install, "battle_voices", turn);
        e2e::expect_normal_run(install, run);
        e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
        install.keep_output_of_failure();
        const std::vector<float> capture = e2e::read_sound_capture(capture_file);
        EXPECT_EQ(e2e::sound_onset_ticks(capture, felled_line, tick_seconds, 0.5), std::vector<long>{row.line_tick});
    }
}

INSTANTIATE_TEST_SUITE_P(BattleVoices, SanitizedRoad, testing::Values(e2e::sanitized_road_t{"battle_voices", strike_turn(true), 420}),
                         e2e::road_name);

} // namespace
