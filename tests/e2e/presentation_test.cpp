// The sample dungeon on screen: the presentation suite's first floor, laid out by its floor
// script, played from one recording of the player's turns and checked in screenshots at fixed
// ticks: the floor before the first turn, a blow and the foe it fells, the floor darkened under
// the alarm, the item picked up, the stable log, the operation guide, the radar after End, and
// the floor-exit question answered No.
#include "e2e/recorded_turns.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

// The player's turns: Return strikes the ooze half ahead (south), which falls and leaves its
// salve, while the dusk bat's wing beat darkens the floor and the sentry raises the alarm; Down
// steps onto the salve and picks it up. A wheel notch opens the stable log and Escape closes it;
// F2 shows and hides the operation guide; End shows the whole floor's map and C the small one
// again; Left steps onto the warp stone, whose question N answers: the player stays.
const std::string presentation_turns = e2e::paced("ticks 1250\n"
                                                  "500 key Return down\n501 key Return up\n"
                                                  "650 key Down down\n656 key Down up\n"
                                                  "750 wheel 1\n"
                                                  "800 key Escape down\n801 key Escape up\n"
                                                  "850 key F2 down\n851 key F2 up\n"
                                                  "900 key F2 down\n901 key F2 up\n"
                                                  "950 key End down\n951 key End up\n"
                                                  "1000 key C down\n1001 key C up\n"
                                                  "1050 key Left down\n1056 key Left up\n"
                                                  "1150 key N down\n1152 key N up\n");

// The screenshots' ticks on the paced recording and their goldens' names, in time order.
struct shot_t {
    long tick;
    std::string_view golden;
};
constexpr shot_t presentation_shots[] = {
    {480, "presentation_start"},        {518, "presentation_attack"},      {630, "presentation_fallen"},
    {780, "presentation_dark_alarm"},   {1050, "presentation_pick_up"},    {1310, "presentation_log"},
    {1610, "presentation_guide"},       {1910, "presentation_radar"},      {2300, "presentation_question"},
    {2600, "presentation_stays"},
};

TEST(PresentationSuite, TheSampleFloorShowsItsUnitsHudLogAndRadarThroughTheTurns)
{
    std::string recording = presentation_turns;
    std::vector<std::string_view> goldens;
    for (const shot_t& shot : presentation_shots) {
        recording = e2e::with_screenshot_at(shot.tick, recording);
        goldens.push_back(shot.golden);
    }
    const std::vector<std::string> log_lines = e2e::expect_turns_replay(
        "presentation", recording, "presentation", e2e::suite_lines_then("presentation: ", e2e::battle_golden_lines),
        goldens);
    // Every presentation entry the run calls has an answer of the program's own: the log names
    // none that was left to the null answers.
    EXPECT_EQ(e2e::lines_starting(log_lines, "presentation entry without an answer: "), std::vector<std::string>{});
}

} // namespace


