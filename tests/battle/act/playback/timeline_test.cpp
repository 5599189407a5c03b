// The wait nodes of a sequence by time, over the recording presentation.
#include "battle/act/playback/timeline.h"
#include "battle/kit/recording_presentation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;

namespace {

TEST(Timeline, WaitsAreSharedByTimeAndCountFromTheLastThenWait)
{
    std::vector<std::string> calls;
    test::recording_presentation_t presentation(calls);
    timeline_t timeline;
    timeline.actor = {&presentation, presentation.main_container()->push(presentation.wait(0)), {}};
    timeline.scene = {&presentation, presentation.main_container()->push(presentation.wait(0)), {}};

    const auto half = wait_at(timeline.scene, 0.5);
    EXPECT_EQ(wait_at(timeline.scene, 0.5), half);
    EXPECT_NE(wait_at(timeline.scene, 1.0), half);
    // A time not given is 0, one node however often it is asked for.
    const auto none = wait_at(timeline.scene, std::nan(""));
    EXPECT_EQ(wait_at(timeline.scene, std::nan("")), none);
    EXPECT_EQ(wait_at(timeline.scene, 0.0), none);
    EXPECT_EQ(timeline.scene.waits.size(), 3u);

    then_wait(timeline, 2.0);
    const auto after = wait_at(timeline.scene, 0.5);
    EXPECT_NE(after, half);
    EXPECT_EQ(calls.back(), test::command_name(after) + " after " + test::command_name(timeline.scene.current));
}

} // namespace
