#pragma once
// The main window's procedure and the message loop that runs a frame whenever no message waits.
#include "app/window/private_messages.h"
#include "app/window/window_commands.h"
#include "platform/win/messages.h"

namespace orvane::app {

LRESULT main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// One frame, and a second one at once when the frame asked for it.
void run_frame(bool timed);

// Runs until the quit message; true when it ended through it (false on a failed wait).
bool run_message_loop();

} // namespace orvane::app
