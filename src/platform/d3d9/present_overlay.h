#pragma once
// What is drawn over each finished frame on the window just before it is shown (the program's
// developer windows). The drawing keeps to a GL context of its own.
#include <functional>

namespace orvane::platform::d3d9 {

// An empty function draws nothing.
void set_present_overlay(std::function<void()> draw);
void draw_present_overlay();

} // namespace orvane::platform::d3d9
