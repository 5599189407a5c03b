#include "foundation/runtime/callback_timer.h"
#include "platform/sys/timer_table.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace orvane;

namespace {

struct firing_t {
    std::uint32_t id;
    void* context;
    std::thread::id thread;
};

// Runs the main thread's loop for the timers until `until_ms` later, in 1 ms steps.
void pump_for(std::int64_t until_ms)
{
    auto& timers = platform::sys::main_thread_timers();
    std::int64_t start = platform::sys::timer_clock_ms();
    for (std::int64_t now = start; now <= start + until_ms; ++now)
        timers.fire_due(now);
}

} // namespace

TEST(CallbackTimer, EachTimerGetsItsOwnContextOnTheMainThread)
{
    std::vector<firing_t> firings;
    int first_context = 1, second_context = 2;
    auto record = [&](std::uint32_t id, void* context) {
        firings.push_back({id, context, std::this_thread::get_id()});
    };
    std::uint32_t first = start_callback_timer(record, &first_context);
    std::uint32_t second = start_callback_timer(record, &second_context);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    ASSERT_NE(first, second);
    pump_for(25); // two or three firings of 10 ms each
    stop_callback_timer(first);
    stop_callback_timer(second);

    ASSERT_GE(firings.size(), 4u);
    for (std::size_t i = 0; i < firings.size(); ++i) {
        // Started one after the other, they fire in that order every time.
        EXPECT_EQ(firings[i].id, i % 2 == 0 ? first : second);
        EXPECT_EQ(firings[i].context, i % 2 == 0 ? &first_context : &second_context);
        EXPECT_EQ(firings[i].thread, std::this_thread::get_id());
    }
}

TEST(CallbackTimer, AStoppedTimerIsNotCalledAgain)
{
    int calls = 0;
    std::uint32_t id = start_callback_timer([&](std::uint32_t own, void*) {
        ++calls;
        stop_callback_timer(own); // a callback may stop its own timer
    }, nullptr);
    pump_for(50);
    EXPECT_EQ(calls, 1);

    // A firing that arrives for an id no longer in the table does nothing.
    callback_timer_proc(id);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(start_callback_timer(nullptr, nullptr), 0u);
}
