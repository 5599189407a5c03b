#pragma once
#include "platform/d3d9/d3d9_types.h"
#include "platform/sys/win_types.h"

namespace orvane::d3d {

// What the device is made with: 1280×720 in a window, 32-bit colour, with vertical sync, until
// the launcher's display settings fill it in.
D3DPRESENT_PARAMETERS& startup_present_parameters();

// Start-up's Direct3D step: the "[Direct3D]" section of the log, the device on the main window
// with the start-up presentation parameters, the memory report, a black first picture, the
// letterbox, and the draw pass every engine core uses. False when no device could be made;
// start-up then tells the user and ends.
bool start_direct3d(HWND window);

// Shutdown's Direct3D step: every wrapper object, the device and the Direct3D object.
void shutdown_direct3d();

} // namespace orvane::d3d
