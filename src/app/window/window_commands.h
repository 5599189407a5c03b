#pragma once
// The window menu's and the accelerators' commands (WM_COMMAND) the main window carries out.
#include "platform/win/messages.h"

#include <cstdint>

namespace orvane::app {

inline constexpr WORD command_quick_load = 41000;
inline constexpr WORD command_quick_save = 41001;
inline constexpr WORD command_return_to_title = 41002;
inline constexpr WORD command_quit = 41003;
inline constexpr WORD command_switch_screen_mode = 41004;
inline constexpr WORD command_screenshot = 41005;
inline constexpr WORD command_screenshot_post = 41006;
inline constexpr WORD command_capture_jpeg = 41007;
inline constexpr WORD command_capture_png = 41008;
inline constexpr WORD command_capture_bmp = 41009;
inline constexpr WORD command_screenshot_folder = 41010;
inline constexpr WORD command_settings_first = 41011;
inline constexpr WORD command_settings_last = 41015;
inline constexpr WORD command_settings_dialog = 41012; // the environment settings
inline constexpr WORD command_status_overlay = 41016;
inline constexpr WORD command_skip_mode = 41017;
inline constexpr WORD command_auto_mode = 41018;
inline constexpr WORD command_backlog = 41019;
inline constexpr WORD command_system_menu = 41020;
inline constexpr WORD command_support_mail = 41026;
inline constexpr WORD command_disguise = 41027;
inline constexpr WORD command_version = 41029;
inline constexpr WORD command_end_disguise = 41032;
inline constexpr WORD command_restart_script = 41036;
inline constexpr WORD command_popup_menu = 41041;
inline constexpr WORD command_popup_back = 41042;
inline constexpr WORD command_battle_texts = 1337;

// The first save and load items of the window menu's slot lists.
inline constexpr UINT first_load_slot_command = 40200;
inline constexpr UINT first_save_slot_command = 40400;

// Carries out the command; answers what the window procedure returns for it (a command that is
// not possible now goes to the default procedure).
LRESULT run_window_command(HWND window, WPARAM wparam, LPARAM lparam);

// Posts the system-menu command to the main window (the pad's system-menu button).
void post_system_menu_command();

// A sound effect of the window's commands at the sound-effect level.
void play_command_sound(const char* name);

} // namespace orvane::app
