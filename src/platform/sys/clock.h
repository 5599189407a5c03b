#pragma once
#include <cstdint>
#include <functional>

namespace orvane::platform::sys {

// A monotonic counter in nanoseconds; never goes backwards within one process.
std::int64_t monotonic_nanoseconds();

// Milliseconds since an arbitrary start, wrapping at 2^32 as the Windows tick count does. A test
// or a recorded run may put its own source in place (an empty function gives the system's back).
std::uint32_t tick_count_ms();
void set_tick_source(std::function<std::uint32_t()> source);

void sleep_ms(std::uint32_t milliseconds);

// The calendar: Unix time in nanoseconds. A recorded run puts its own in place (an empty
// function gives the system's back), so the times it writes into names, stamps and logs come
// out the same on every run.
std::int64_t calendar_nanoseconds();
void set_calendar(std::function<std::int64_t()> source);

} // namespace orvane::platform::sys
