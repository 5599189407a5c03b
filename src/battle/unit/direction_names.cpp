#include "battle/unit/direction_names.h"

namespace orvane::battle::unit {

std::ostream& write_direction(std::ostream& out, std::int32_t direction)
{
    static constexpr const char* names[] = {"North", "NE", "East", "SE", "South", "SW", "West", "NW"};
    if (direction == -1)
        return out << "Unknown";
    if (direction >= 0 && direction < 8)
        return out << names[direction];
    return out << direction;
}

} // namespace orvane::battle::unit
