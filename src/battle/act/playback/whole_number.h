#pragma once
// A value shown as a whole number.
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane::battle::act {

// Truncated toward zero and clamped to the 32-bit range; no number (an unset value) counts as 0.
inline std::int32_t whole_number(double value)
{
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    if (value <= double(lowest))
        return lowest;
    if (value >= double(highest))
        return highest;
    return std::int32_t(value);
}

} // namespace orvane::battle::act
