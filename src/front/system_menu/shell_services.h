#pragma once
// The front end's and the save files' answers to the main window: the mode-switch failure
// dialog, the about box, and the save slots of the window menu with their save and load commands.
#include "platform/win/dialog.h"

namespace orvane::front {

inline constexpr int resume_game = 1;
inline constexpr int end_game = 7;

// The dialog telling the player that a screen-mode switch failed: to the window when
// `to_window`, else to full screen (with a hint on the resolution). Its buttons go on with the
// game (1) or end it (7).
platform::win::dialog_t screen_mode_error_dialog(bool to_window);

// Installs the window's services of the front end and the save files.
void install_shell_services();

} // namespace orvane::front
