// The marker, detection and radar suborders of an action, played on a timing record whose
// first strike is at 2 s, impact at 3 s and end at 9 s.
#include "battle/act/suborders/marker_suborders.h"
#include "battle/act/timeline_fixture.h"

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

using MarkerPlay = orvane::test::TimelinePlayback;

TEST_F(MarkerPlay, TheVisibilityBitsAreSetJustBeforeTheMarkersAreEvaluatedAgain)
{
    update_detect_so detect(6);
    reset_marker_t reset(1, 6, {5, 7});
    timeline.scene.waits.clear();
    detect.play(presentation, timeline, timing);
    reset.play(presentation, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#2 wait 2", "#2 after #1", "#3 set_marker_mask 6", "#3 after #2", "#4 wait 2",
                              "#4 after #1", "#5 set_marker_mask 6", "#5 after #4", "#6 refresh_markers [5 7]",
                              "#6 after #5"}));
    // Its own node, finishing before the first strike's.
    EXPECT_LT(presentation.commands[1]->seconds, presentation.commands[3]->seconds);
    EXPECT_EQ(presentation.commands[3]->seconds, 2.0);

    reset_marker_t without_bits(0, 6, {5});
    EXPECT_EQ(played(without_bits), (Strings{"#7 wait 2", "#7 after #1", "#8 refresh_markers [5]", "#8 after #7"}));
    // Before an action's start the bits share its node.
    timing.at_mark(first_strike_mark) = 0.0;
    EXPECT_EQ(played(detect), (Strings{"#9 wait 0", "#9 after #1", "#10 set_marker_mask 6", "#10 after #9"}));
}

TEST_F(MarkerPlay, TheRadarIsRefreshedAtTheFirstStrikeOrTheDelayAfterTheEnd)
{
    update_marker_t by_rules(1, 6, 1); // the rules leave the delay unset
    EXPECT_EQ(played(by_rules), (Strings{"#2 wait 2", "#2 after #1", "#3 set_marker_mask 6", "#3 after #2",
                                         "#4 update_radar 0 1", "#4 after #3"}));
    update_marker_t delayed(0, 6, 0);
    delayed.delay = 0.5;
    EXPECT_EQ(played(delayed), (Strings{"#5 wait 9", "#5 after #1", "#6 wait 0.5", "#6 after #5",
                                        "#7 update_radar 0 0", "#7 after #6"}));
}

TEST_F(MarkerPlay, RadarCellsAreTouchedJustBeforeTheImpactEvenWhenNoneAreListed)
{
    touch_ladar_so none({});
    touch_ladar_so cells({12, 40});
    EXPECT_EQ(played(none), (Strings{"#2 wait 3", "#2 after #1", "#3 touch_radar []", "#3 after #2"}));
    EXPECT_LT(presentation.commands[1]->seconds, 3.0);
    EXPECT_EQ(played(cells), (Strings{"#4 wait 3", "#4 after #1", "#5 touch_radar [12 40]", "#5 after #4"}));
}

TEST_F(MarkerPlay, AMarkerIsHiddenATenthBeforeTheFirstStrikeWhileItsObjectLives)
{
    auto watched = std::make_shared<int>(0);
    hide_marker_t hide(5, watched);
    EXPECT_EQ(played(hide), (Strings{"#2 wait 1.9", "#2 after #1", "#3 hide_marker 5", "#3 after #2"}));
    EXPECT_EQ(presentation.commands[2]->watched.lock(), watched);
    timing.at_mark(first_strike_mark) = 0.05;
    EXPECT_EQ(played(hide), (Strings{"#4 wait 0", "#4 after #1", "#5 hide_marker 5", "#5 after #4"}));
    watched.reset();
    EXPECT_EQ(played(hide), Strings{});
}

} // namespace
