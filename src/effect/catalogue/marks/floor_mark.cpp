#include "effect/catalogue/marks/floor_mark.h"

#include <algorithm>

namespace efEffect {

std::uint32_t IntenseAlpha(std::uint32_t colour, std::int32_t intensity)
{
    const auto level = std::uint32_t(std::clamp(intensity, 0, 255));
    return (colour >> 24) * level / 255;
}

} // namespace efEffect
