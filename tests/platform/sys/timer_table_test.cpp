#include "platform/sys/timer_table.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane::platform::sys;

TEST(TimerTable, DueTimersFireInOrderOfDueTimeThenCreation)
{
    timer_table_t table;
    std::string order;
    table.set_timer(30, [&](std::uint32_t) { order += 'a'; }, 0);
    table.set_timer(10, [&](std::uint32_t) { order += 'b'; }, 0);
    table.set_timer(10, [&](std::uint32_t) { order += 'c'; }, 0);
    EXPECT_EQ(table.wait_before_next(0), 10);
    table.fire_due(9);
    EXPECT_EQ(order, "");
    table.fire_due(10);
    EXPECT_EQ(order, "bc");
    // A late loop fires each due timer once, with no catching up.
    table.fire_due(100);
    EXPECT_EQ(order, "bcbca");
    EXPECT_EQ(table.wait_before_next(100), 10);
}

TEST(TimerTable, ProceduresMayKillAndSetTimers)
{
    timer_table_t table;
    std::string order;
    std::uint32_t second = 0;
    std::uint32_t first = table.set_timer(10, [&](std::uint32_t) {
        order += '1';
        table.kill_timer(second); // pending in this pass: dropped
        table.set_timer(5, [&](std::uint32_t) { order += '3'; }, 10);
    }, 0);
    second = table.set_timer(10, [&](std::uint32_t) { order += '2'; }, 0);
    table.fire_due(10);
    EXPECT_EQ(order, "1");
    EXPECT_TRUE(table.kill_timer(first));
    EXPECT_FALSE(table.kill_timer(first));
    table.fire_due(15);
    EXPECT_EQ(order, "13");
    EXPECT_FALSE(timer_table_t().wait_before_next(0).has_value());
}
