#pragma once
// The main window and its screen as the scripts see them (`_ClientWidth`, `_VisualWidth`,
// `_GetTextFontSizeBase`, `_IsFullScreen`, `_ChangeScreen`).
namespace orvane::front {

// Installs the shell's side of the script package; start-up calls it once the device exists.
void install_script_shell_port();

} // namespace orvane::front
