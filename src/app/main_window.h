#pragma once
// The main window's procedure and the message loop that runs a frame whenever no message waits.
#include "platform/win/messages.h"

namespace orvane::app {

// Private messages the program posts to its own window.
inline constexpr UINT WM_APP_CLOSE_NOW = 1034;
inline constexpr UINT WM_APP_SETTINGS_CHANGED = 1046;

// Window commands the shell handles itself.
inline constexpr WORD command_quit = 41003;
inline constexpr WORD command_switch_screen_mode = 41004;
inline constexpr WORD command_status_overlay = 41016;

LRESULT main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// One frame, and a second one at once when the frame asked for it.
void run_frame(bool timed);

// Runs until the quit message; true when it ended through it (false on a failed wait).
bool run_message_loop();

} // namespace orvane::app
