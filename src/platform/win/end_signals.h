#pragma once
// The end requests of the system (SIGTERM, SIGINT, SIGHUP) as Windows' end of session: the
// first one reaches the main window as WM_ENDSESSION through the message pump, so the program
// ends without a question and writes what it keeps; a second one, or a shutdown that takes more
// than `end_grace_seconds` of the process's own time, ends the process at once, as the system
// would.
#include "platform/win/messages.h"

// The session ends (wParam TRUE): the program ends without asking.
inline constexpr UINT WM_ENDSESSION = 0x0016;

namespace orvane::platform::win {

inline constexpr unsigned end_grace_seconds = 2;

// Takes the three signals over from their defaults (and keeps SDL from turning them into its
// quit event); call before the video starts.
void install_end_signals();
// True once after an end request arrived.
bool take_end_request();
// Whether an end request was taken: the program then ends as the system would end it, without
// its teardown.
bool session_ended();

} // namespace orvane::platform::win
