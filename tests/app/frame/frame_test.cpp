#include "app/frame/frame.h"

#include "app/process/process.h"
#include "app/process/shell_state.h"
#include "app/window/window_placement.h"
#include "platform/d3d9/d3d9_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvane::app;

// A process that records the elapsed times it is updated with.
class recording_process : public CProcess {
public:
    using CProcess::CProcess;
    int Update(double elapsed) override
    {
        updates.push_back(elapsed);
        if (on_update)
            on_update();
        return update_result;
    }
    int Draw() override
    {
        ++draws;
        return 1;
    }
    std::vector<double> updates;
    std::function<void()> on_update;
    int update_result = 1;
    int draws = 0;
};

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shell_state();
        reset_frame_parts();
        auto& parts = frame_parts();
        parts.clock = [this] { return now; };
        parts.sleep_1ms = [this] {
            ++sleeps;
            now += 0.001;
        };
        parts.can_draw = [] { return true; };
        parts.script_running = [] { return true; };
        parts.clear_black = [this] { ++clears; };
        parts.poll_input = [this] {
            ++polls;
            return false;
        };
    }
    void TearDown() override
    {
        reset_frame_parts();
        reset_shell_state();
        reset_window_placement();
    }

    // Runs a frame after `seconds` more on the clock and gives the elapsed time the top saw.
    double frame_after(double seconds, recording_process& top, bool timed = true)
    {
        now += seconds;
        top.updates.clear();
        D3DApplication::Present(timed);
        return top.updates.empty() ? -1.0 : top.updates.front();
    }

    double now = 100.0;
    int sleeps = 0;
    int clears = 0;
    int polls = 0;
};

} // namespace

TEST_F(Frame, ElapsedTimeIsClampedAndShortFramesSleepOnce)
{
    recording_process top("Script");
    // The first frame has no earlier one: it sleeps once and gets the shortest frame.
    EXPECT_EQ(frame_after(0.0, top), shortest_frame);
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(frame_after(2.0, top), longest_frame); // a stall
    EXPECT_NEAR(frame_after(0.02, top), 0.02, 1e-9);
    EXPECT_EQ(sleeps, 1);
    const double short_frame = frame_after(0.0005, top);
    EXPECT_EQ(sleeps, 2);
    EXPECT_NEAR(short_frame, 0.0015, 1e-9);
}

TEST_F(Frame, PauseStopsTimeAndSpaceStepsExactlyOneThirtiethEachTime)
{
    recording_process top("Script");
    frame_after(0.0, top);
    paused = 1;
    EXPECT_EQ(frame_after(0.5, top), 0.0);
    EXPECT_EQ(top.draws, 2); // a paused game is still drawn
    for (int step = 0; step < 3; ++step) {
        step_frame = 1; // what Space does
        paused = 0;
        EXPECT_EQ(frame_after(0.01, top), single_step_frame) << step;
        EXPECT_EQ(paused, 1);
        EXPECT_EQ(step_frame, 0);
    }
    EXPECT_EQ(frame_after(0.02, top), 0.0);
}

TEST_F(Frame, ASingleStepWhileTheDeviceIsLostLeavesTheGamePaused)
{
    recording_process top("Script");
    frame_after(0.0, top);
    screen_mode_parts().device_state = [] { return D3DERR_DEVICELOST; };
    step_frame = 1; // Space while paused
    paused = 0;
    EXPECT_EQ(frame_after(0.02, top), -1.0); // nothing runs on a lost device
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(frame_after(0.02, top), -1.0);
    // Once the device is back the pending step runs, and the game stays paused after it.
    screen_mode_parts().device_state = [] { return S_OK; };
    EXPECT_EQ(frame_after(0.02, top), single_step_frame);
    EXPECT_EQ(frame_after(0.02, top), 0.0);
}

TEST_F(Frame, ARepaintGetsNoTimeAndDoesNotPollInput)
{
    recording_process top("Script");
    frame_after(0.0, top);
    polls = 0;
    EXPECT_EQ(frame_after(0.02, top, false), 0.0);
    EXPECT_EQ(polls, 0);
    EXPECT_GT(frame_after(0.02, top, true), 0.0);
    EXPECT_EQ(polls, 1);
}

TEST_F(Frame, WithoutADeviceNothingRunsButTheClockFollows)
{
    recording_process top("Script");
    frame_parts().can_draw = [] { return false; };
    EXPECT_EQ(frame_after(0.02, top), -1.0);
    EXPECT_EQ(last_frame_time, now);
    frame_parts().can_draw = [] { return true; };
    EXPECT_NEAR(frame_after(0.02, top), 0.02, 1e-9); // the time while hidden is dropped
}

TEST_F(Frame, ANewTopIsUpdatedInTheSameFrameWithNoTime)
{
    recording_process script("Script");
    std::unique_ptr<recording_process> camp;
    frame_after(0.0, script);
    script.on_update = [&] {
        if (!camp)
            camp = std::make_unique<recording_process>("Camp");
    };
    std::vector<double> cursor_times;
    frame_parts().draw_cursor = [&](double elapsed) { cursor_times.push_back(elapsed); };
    now += 0.02;
    D3DApplication::Present(true);
    ASSERT_TRUE(camp);
    EXPECT_EQ(camp->updates, std::vector<double>{0.0});
    EXPECT_EQ(cursor_times, std::vector<double>{0.0}) << "the cursor runs with the frame's time after the change";
    EXPECT_EQ(camp->draws, 1);
    EXPECT_EQ(script.draws, 1); // only the top is drawn
}

TEST_F(Frame, TheSystemMenuRunsFirstAndLetsTheProcessBelowRunOnlyWhenItSaysSo)
{
    recording_process script("Script");
    recording_process system_menu("SystemMenu");
    frame_after(0.0, script);
    system_menu.update_result = 0;
    frame_after(0.02, script);
    EXPECT_TRUE(script.updates.empty());
    EXPECT_EQ(system_menu.updates.size(), 2u);
    system_menu.update_result = 1;
    EXPECT_NEAR(frame_after(0.02, script), 0.02, 1e-9);
    script.update_enabled = 0;
    EXPECT_EQ(frame_after(0.02, script), -1.0);
    system_menu.update_enabled = 0; // the system menu runs whatever its flag
    frame_after(0.02, script);
    EXPECT_EQ(system_menu.updates.size(), 5u);
}

TEST_F(Frame, FlagsAndTheScriptStackDecideWhatIsDrawn)
{
    recording_process top("Script");
    top.draw_enabled = 0;
    frame_after(0.02, top);
    EXPECT_EQ(top.draws, 0);
    top.draw_enabled = 1;
    frame_parts().script_running = [] { return false; };
    frame_after(0.02, top);
    EXPECT_EQ(top.draws, 0);
    EXPECT_EQ(clears, 1);
    frame_parts().script_running = [] { return true; };
    int presents = 0;
    frame_parts().present = [&] { ++presents; };
    skip_next_draw = 1;
    frame_after(0.02, top);
    EXPECT_EQ(top.draws, 0);
    EXPECT_EQ(presents, 0);
    EXPECT_EQ(skip_next_draw, 0);
    frame_after(0.02, top);
    EXPECT_EQ(top.draws, 1);
    EXPECT_EQ(presents, 1);
}

TEST_F(Frame, ANewPressOfPadButtonNinePostsTheSystemMenuCommand)
{
    recording_process top("Script");
    int posted = 0;
    frame_parts().poll_input = [] { return true; };
    frame_parts().post_system_menu_command = [&] { ++posted; };
    frame_after(0.02, top);
    frame_after(0.02, top, false);
    EXPECT_EQ(posted, 1);
}

TEST_F(Frame, TheOverlaysComeAfterTheGameWithTheStatusBeforeTheCursorAndThePresentLast)
{
    recording_process top("Script");
    std::vector<std::string> order;
    auto& parts = frame_parts();
    top.on_update = [&] { order.push_back("update"); };
    parts.draw_overlays = [&](double) { order.push_back("overlays"); };
    parts.draw_status_overlay = [&] { order.push_back("status"); };
    parts.draw_cursor = [&](double) { order.push_back("cursor"); };
    parts.end_scene = [&] { order.push_back("end scene"); };
    parts.present = [&] { order.push_back("present"); };
    frame_after(0.02, top);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "overlays", "status", "cursor", "end scene", "present"}));
}

TEST_F(Frame, TheFrameRateIsCountedOverPeriodsLongerThanASecond)
{
    recording_process top("Script");
    frame_after(0.25, top);
    const double start = frame_rate().period_start;
    EXPECT_EQ(start, now);
    for (int i = 0; i < 4; ++i)
        frame_after(0.25, top); // the fifth frame is exactly one second on: still the first period
    EXPECT_EQ(frame_rate().count, 5);
    EXPECT_EQ(frame_rate().last_count, 0);
    frame_after(0.25, top);
    EXPECT_EQ(frame_rate().last_count, 5);
    EXPECT_EQ(frame_rate().count, 1);
    EXPECT_DOUBLE_EQ(frame_rate().last_period, 1.25);
    EXPECT_EQ(frame_rate().period_start, now);
}
