#pragma once
#include "platform/sys/win_types.h"

namespace orvane::d3d {

// Start-up's Direct3D step: the "[Direct3D]" section of the log, the device on the main window
// at the screen size, the memory report, a black first picture, the letterbox, and the draw
// pass every engine core uses. False when no device could be made; start-up then tells the
// user and ends.
bool start_direct3d(HWND window, int screen_width, int screen_height, bool windowed);

// Shutdown's Direct3D step: every wrapper object, the device and the Direct3D object.
void shutdown_direct3d();

} // namespace orvane::d3d
