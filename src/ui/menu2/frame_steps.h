#pragma once
// The toolkit's part of each frame, for the shell to call at its two places.

namespace orvane::menu2 {

// After the input poll: the polled commands go to the front-most widget, every widget and cursor
// animation moves on, and the balloons' drawn-this-frame marks are cleared.
void advance_toolkit(double elapsed);
// After the scenario menus: the widgets in sequence order (moving the draw serial on), then the
// balloons.
void draw_toolkit();

} // namespace orvane::menu2
