#include "platform/sys/clock.h"

#include <time.h>

namespace orvane::platform::sys {

std::int64_t monotonic_nanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {

std::function<std::uint32_t()>& tick_source()
{
    static std::function<std::uint32_t()> source;
    return source;
}

std::function<std::int64_t()>& calendar_source()
{
    static std::function<std::int64_t()> source;
    return source;
}

} // namespace

std::uint32_t tick_count_ms()
{
    if (const auto& source = tick_source())
        return source();
    return std::uint32_t(monotonic_nanoseconds() / 1'000'000);
}

void set_tick_source(std::function<std::uint32_t()> source)
{
    tick_source() = std::move(source);
}

std::int64_t calendar_nanoseconds()
{
    if (const auto& source = calendar_source())
        return source();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void set_calendar(std::function<std::int64_t()> source)
{
    calendar_source() = std::move(source);
}

void sleep_ms(std::uint32_t milliseconds)
{
    timespec wait{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1'000'000};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

} // namespace orvane::platform::sys
