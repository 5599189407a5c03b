#pragma once
#include <cstdint>

namespace orvane::platform::sys {

// A monotonic counter in nanoseconds; never goes backwards within one process.
std::int64_t monotonic_nanoseconds();

// Milliseconds since an arbitrary start, wrapping at 2^32 as the Windows tick count does.
std::uint32_t tick_count_ms();

void sleep_ms(std::uint32_t milliseconds);

} // namespace orvane::platform::sys
