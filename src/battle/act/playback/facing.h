#pragma once
// A facing (0-7, clockwise from north) as an angle.
#include <cstdint>
#include <limits>
#include <numbers>

namespace orvane::battle::act {

// 2π/8 per step; NaN for a facing outside 0-7, which the presentation reads as "keep the angle".
inline float facing_angle(std::int32_t facing)
{
    return facing >= 0 && facing < 8 ? float(facing) * 2.0f * std::numbers::pi_v<float> / 8.0f
                                     : std::numeric_limits<float>::quiet_NaN();
}

} // namespace orvane::battle::act
