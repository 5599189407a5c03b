#pragma once
// Whole-pixel rounding of grid and scroll-bar positions: halves away from zero, in single
// precision.

namespace orvane::menu2 {

struct point_t {
    float x = 0, y = 0;
    bool operator==(const point_t&) const = default;
};

float RoundFloat(float x);
// Both coordinates are read before either is written, so the two may be the same point.
point_t& RoundPoint(point_t& destination, const point_t& source);

} // namespace orvane::menu2
