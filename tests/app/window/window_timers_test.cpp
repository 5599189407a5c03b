#include "app/window/window_timers.h"

#include "platform/sys/timer_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orvane;

std::vector<std::uint32_t> fired;

void record(std::uint32_t id) { fired.push_back(id); }

TEST(WindowTimers, AnIdHasOneTimerThatFiresWithTheWindowsIdUntilKilled)
{
    fired.clear();
    auto& timers = app::window_timers();
    auto& table = platform::sys::main_thread_timers();
    ASSERT_TRUE(timers.set_timer(9001, 0, &record));
    ASSERT_TRUE(timers.set_timer(9001, 0, &record)); // replaces, not adds
    EXPECT_FALSE(timers.set_timer(9002, 0, nullptr));
    // Read after the timers are set: a slow run may pass a millisecond or more in between.
    const std::int64_t start = platform::sys::timer_clock_ms();
    table.fire_due(start + 1);
    EXPECT_EQ(fired, std::vector<std::uint32_t>{9001});
    timers.kill_timer(9001);
    timers.kill_timer(9001); // a second kill is harmless
    table.fire_due(start + 1000);
    EXPECT_EQ(fired.size(), 1u);
}

} // namespace
