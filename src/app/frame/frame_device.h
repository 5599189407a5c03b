#pragma once
// The frame's parts on the Direct3D device: whether a frame may draw, the scene brackets, the
// black picture while no script runs, and the present with its failure rules.
#include "platform/sys/win_types.h"

namespace orvane::app {

// From the device step of start-up on, frames draw on the device into the main window.
void install_device_frame_parts(HWND window);
// Before the device goes at shutdown: frames draw nothing any more.
void remove_device_frame_parts();

} // namespace orvane::app
