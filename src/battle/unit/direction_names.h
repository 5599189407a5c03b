#pragma once
// The names of the eight grid directions, for the floor controller's dumps.
#include <cstdint>
#include <ostream>

namespace orvane::battle::unit {

// "North", "NE", "East", "SE", "South", "SW", "West", "NW" for 0-7, "Unknown" for -1, any other
// value as a number in the stream's own format.
std::ostream& write_direction(std::ostream& out, std::int32_t direction);

} // namespace orvane::battle::unit
