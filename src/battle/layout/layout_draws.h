#pragma once
// The generator's draws, all from the program-wide generator.
#include "foundation/runtime/random.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ROGUE::draws {

// lo <= hi; no draw when they are equal.
inline std::int32_t uniform(std::int32_t lo, std::int32_t hi)
{
    return orvane::random_between(lo, hi);
}

// Between two bounds in either order.
inline std::int32_t uniform_between(std::int32_t a, std::int32_t b)
{
    return uniform(std::min(a, b), std::max(a, b));
}

inline std::int32_t rand()
{
    return uniform(0, 2147483647);
}

// A step across a side: west, north, east, south.
inline constexpr std::array<std::array<std::int32_t, 2>, 4> side_steps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

} // namespace ROGUE::draws
