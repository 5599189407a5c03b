#pragma once
#include <cstdint>

namespace orvane::core {

// The client-pixel rectangle in which the letterboxed game picture is shown; start-up sets it.
struct view_rect_t {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};

view_rect_t& view_rect();

// The 1280 × 720 canvas scaled by s = min(W / 1280, H / 720), centred in a W × H screen.
struct letterbox_geometry_t {
    double scale = 1.0;
    view_rect_t rect;
};
letterbox_geometry_t compute_letterbox(int screen_width, int screen_height);

// The scale of the letterbox in force; start-up stores it once the device exists.
double& view_scale();

// Stores the letterbox of the screen size as the view rectangle and the view scale.
void apply_letterbox(int screen_width, int screen_height);

} // namespace orvane::core
