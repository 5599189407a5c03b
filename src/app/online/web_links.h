#pragma once
#include "platform/win/messages.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Help menu's links: the maker's and the shops' web pages and the manual, opened in the
// desktop's browser or viewer. In full screen the player is asked first.
namespace orvane::app {

// What fill_link_menu does to the Help menu (resource 134): the commands it deletes, and the
// texts (code page 932) it gives to the commands that stay.
struct link_menu_text_t {
    UINT command;
    std::string text;
};
struct link_menu_changes_t {
    std::vector<UINT> deleted;
    std::vector<link_menu_text_t> texts;
};
link_menu_changes_t link_menu_changes();

// True for an absolute http:// or https:// address (scheme in any case) with a host and no
// space or control character: the only addresses handed to the desktop's browser.
bool is_web_address(std::string_view address);

// The address a link command opens (a web address, or the manual's path); none for a command
// that is no link.
std::optional<std::string> link_address(UINT command);

// The question before a command leaves full screen for the desktop; true for Yes.
bool ask_to_leave_full_screen(HWND window);

// What the links ask of the shell; the window modes install it. Without it: windowed, no
// disguise.
struct link_shell_t {
    std::function<bool()> disguise_active;
    std::function<bool()> full_screen;
    std::function<void()> toggle_screen_mode;
};
link_shell_t& link_shell();

// True when the WM_COMMAND was a link command; `result` is then what the window procedure
// answers.
bool handle_link_command(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

} // namespace orvane::app
