#pragma once
// The device's part of a screen-mode switch.

namespace orvane::app {

// From the device step of start-up on, a switch resets the device for the new mode; the back
// buffer keeps the screen size the device was made with.
void install_screen_mode_device();

} // namespace orvane::app
