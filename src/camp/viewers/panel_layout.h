#pragma once
// The three layout constants of the camp's right-hand panels, in pixels of the 1280 x 720
// layout, rounded half away from zero once, on first use.
namespace orvane::camp {

struct panel_layout_t {
    float row_height;
    float panel_width;
    float panel_left; // the panels' right edge, 1216, less their width
};

const panel_layout_t& panel_layout();

} // namespace orvane::camp
