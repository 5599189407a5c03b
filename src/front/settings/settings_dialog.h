#pragma once
// The environment-settings dialog: a tab frame that shows one settings page at a time. A page
// reads the live values as it opens and stores them as it closes, which happens when another
// tab is chosen and when the dialog ends, however it ends.
#include "platform/win/dialog.h"

#include <array>
#include <functional>

namespace orvane::front {

inline constexpr int settings_tab_control = 1270;

// The main window's commands that open the dialog on a page, in tab order.
inline constexpr int settings_command_sound = 41012;
inline constexpr int settings_command_message = 41013;
inline constexpr int settings_command_voice = 41015;
inline constexpr int settings_command_other = 41014;
inline constexpr int settings_command_system = 41011;
inline constexpr std::array<int, 5> settings_tab_commands = {
    settings_command_sound, settings_command_message, settings_command_voice,
    settings_command_other, settings_command_system};

struct settings_page_t {
    std::function<void()> open;
    std::function<void(platform::win::dialog_frame_t&)> draw;
    std::function<void()> close;
};

// The page of a tab (0-4); a tab whose page is not installed shows nothing.
settings_page_t& settings_page(int tab);
// The tab a command opens on, or -1 for any other value.
int settings_tab_of_command(int command);
// The tab selected last: 0 at start, kept after the dialog closes.
int& selected_settings_tab();

// One showing of the dialog: the tab frame with its shown page.
class settings_frame_t {
public:
    // Starts on the command's tab, or on the one selected last for another value.
    explicit settings_frame_t(int command);
    // One turn: the tabs, the shown page, the close button.
    void draw(platform::win::dialog_frame_t& frame);
    // The dialog has ended: the shown page stores its settings and closes.
    void close();

private:
    int shown_ = -1;
};

// Runs the dialog modally in dialog mode; once it has ended, posts the notice that settings may
// have changed (1046) to the main window. Answers 0.
int open_settings_dialog(int command);

} // namespace orvane::front
