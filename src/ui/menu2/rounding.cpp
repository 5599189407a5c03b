#include "ui/menu2/rounding.h"

#include <cstdint>

namespace orvane::menu2 {

float RoundFloat(float x)
{
    const float shifted = x < 0 ? x - 0.5f : x + 0.5f;
    return static_cast<float>(static_cast<std::int32_t>(shifted));
}

point_t& RoundPoint(point_t& destination, const point_t& source)
{
    const point_t rounded{RoundFloat(source.x), RoundFloat(source.y)};
    destination = rounded;
    return destination;
}

} // namespace orvane::menu2
