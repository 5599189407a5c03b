#pragma once
// Cyclic stepping through a range of values (the unit control's selection moving past either end).
#include <cstdint>

namespace orvane::battle::logic {

// lo + ((v - lo) mod (hi - lo)) with a remainder that is never negative; lo for an empty range
// (hi <= lo), which has no value to wrap into.
inline std::int32_t wrap_into_range(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    if (hi <= lo)
        return lo;
    const std::int64_t span = std::int64_t(hi) - lo;
    std::int64_t offset = (std::int64_t(v) - lo) % span;
    if (offset < 0)
        offset += span;
    return std::int32_t(lo + offset);
}

} // namespace orvane::battle::logic
