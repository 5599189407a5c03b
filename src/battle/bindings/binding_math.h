#pragma once
// Arithmetic on the scripts' 32-bit numbers.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvane::battle {

// a + b held inside the 32-bit range, so a script's large delta cannot wrap a stored value.
inline std::int32_t saturating_add(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace orvane::battle
