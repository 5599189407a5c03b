#include "ui/menu2/rounding.h"

#include <cstdint>
#include <limits>

namespace orvane::menu2 {

float RoundFloat(float x)
{
    const float shifted = x < 0 ? x - 0.5f : x + 0.5f;
    // NaN and sums beyond the signed 32-bit range give the x86 conversion's answer, INT32_MIN,
    // instead of an undefined conversion.
    constexpr float limit = 2147483648.0f;
    if (!(shifted > -limit - 1.0f && shifted < limit))
        return static_cast<float>(std::numeric_limits<std::int32_t>::min());
    return static_cast<float>(static_cast<std::int32_t>(shifted));
}

point_t& RoundPoint(point_t& destination, const point_t& source)
{
    const point_t rounded{RoundFloat(source.x), RoundFloat(source.y)};
    destination = rounded;
    return destination;
}

} // namespace orvane::menu2
