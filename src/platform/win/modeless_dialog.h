#pragma once
// Dialogs that stay open beside the running program (modeless windows): each is a Dear ImGui
// window drawn over the finished frame just before the frame is shown, its body run once a
// frame. Events reach the program as before; the pointer's clicks and wheel over a dialog, and
// the keys while one of its fields has them, are the dialog's own. Its close box or the body's
// `end` closes it. Dialogs are told apart by their titles.
#include "platform/win/dialog.h"

#include <string_view>

namespace orvane::platform::win {

// False when a dialog of that title is open already.
bool open_modeless_dialog(const dialog_t& dialog);
void close_modeless_dialog(std::string_view title);
bool modeless_dialog_open(std::string_view title);

// One turn of every open dialog: the bodies run and, when the window can be drawn on, the
// dialogs are drawn on it. The graphics layer calls it between the finished frame and its
// showing.
void draw_modeless_dialogs();

} // namespace orvane::platform::win
