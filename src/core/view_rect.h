#pragma once
#include <cstdint>

namespace orvane::core {

// The client-pixel rectangle in which the letterboxed game picture is shown; start-up sets it.
struct view_rect_t {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};

view_rect_t& view_rect();

} // namespace orvane::core
