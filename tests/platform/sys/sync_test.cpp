#include "platform/sys/clock.h"
#include "platform/sys/critical_section.h"
#include "platform/sys/event.h"

#include <gtest/gtest.h>
#include <thread>

using namespace orvane::platform::sys;

TEST(Clock, MonotonicAndSleeps)
{
    auto before = monotonic_nanoseconds();
    sleep_ms(2);
    auto after = monotonic_nanoseconds();
    EXPECT_GE(after - before, 2'000'000);
}

TEST(CriticalSection, ReentersOnOwningThreadAndExcludesOthers)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EnterCriticalSection(&section); // must not block
    bool other_got_in = true;
    std::thread other([&] { other_got_in = section.mutex.try_lock(); if (other_got_in) section.mutex.unlock(); });
    other.join();
    EXPECT_FALSE(other_got_in);
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);
}

TEST(Event, ManualResetStaysSetAutoResetReleasesOnce)
{
    event_t manual(true);
    EXPECT_FALSE(manual.wait(0));
    std::thread setter([&] { manual.set(); });
    EXPECT_TRUE(manual.wait(event_t::infinite_wait));
    setter.join();
    EXPECT_TRUE(manual.wait(0));
    manual.reset();
    EXPECT_FALSE(manual.is_set());

    event_t automatic(false, true);
    EXPECT_TRUE(automatic.wait(0));
    EXPECT_FALSE(automatic.wait(1));
}
